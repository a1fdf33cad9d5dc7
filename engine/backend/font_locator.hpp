#pragma once
// Finds the font files of the three scripts through fontconfig: Noto Sans (Latin), Noto Sans Devanagari
// (Hindi) and Noto Sans Bengali (Bangla), regular and bold. fontconfig always answers with some font, so
// every answer is checked to be the family that was asked for.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/text_engine.hpp"

namespace engine {

struct FontFile {
    std::string family;
    std::string path;
    int index = 0;          // face index inside the file
    bool realBold = false;  // a bold face of its own; false: the regular face, to be emboldened
};

/// The faces of every script, indexed by int(Script).
struct FontCatalog {
    std::array<FontFile, 3> regular;
    std::array<FontFile, 3> bold;
    const FontFile& Of(Script script, bool isBold) const { return (isBold ? bold : regular)[size_t(script)]; }
};

class FontLocator {
public:
    /// Loads the system's font configuration (once per locator).
    FontLocator();
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    /// The file of family at the regular or bold weight. Empty, with a message in *error naming the family
    /// and the Debian package to install, when no face of that family is there (or, for bold, no bold face).
    std::optional<FontFile> Find(const std::string& family, bool bold, std::string* error);
    /// Regular and bold faces for all three scripts; a missing bold face falls back to the regular one.
    /// Empty, with the message of the first missing family in *error, when a regular face is missing.
    std::optional<FontCatalog> FindScriptFonts(std::string* error);

    /// The font family that draws a script.
    static const char* FamilyFor(Script script);
    /// The Debian package that ships the families above.
    static constexpr const char* FONT_PACKAGE = "fonts-noto-core";

private:
    struct Config;
    std::unique_ptr<Config> config_;
};

}  // namespace engine
