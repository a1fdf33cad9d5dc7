#pragma once
// Where the game's read-only files are: beside an installed binary, in the build tree during
// development, or wherever GHOSTTRACKS_ASSETS points.
#include <string>

namespace engine {

class AssetPaths {
  public:
    /// The folder holding the running binary (empty when the system cannot tell).
    static std::string ExecutableDir();
    /// The asset folder for this run: $GHOSTTRACKS_ASSETS when set; else the installed one relative to the
    /// binary (bin/../share/ghosttracks) when it is there; else the source tree's assets/ the binary was
    /// built from. The browser build always reads the packed /assets.
    static std::string Find();
    /// Whether a folder looks like a complete asset folder (it has the translations and the sprites).
    static bool LooksComplete(const std::string& dir);
};

}  // namespace engine
