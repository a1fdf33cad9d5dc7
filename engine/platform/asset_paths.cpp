/*
 * Chooses the folder the game loads its assets from. The environment variable wins, then a folder
 * relative to the running binary, then the compiled-in GT_ASSET_DIR. LooksComplete tests just the
 * middle candidate; the other two are returned unchecked.
 */
#include "engine/platform/asset_paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

#ifndef GT_ASSETS_FROM_BIN
#define GT_ASSETS_FROM_BIN "../share/ghosttracks"
#endif

std::string AssetPaths::ExecutableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return {};
    return self.parent_path().string();
}

bool AssetPaths::LooksComplete(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(fs::path(dir) / "i18n", ec) &&
           fs::is_directory(fs::path(dir) / "sprites", ec);
}

std::string AssetPaths::Find() {
#ifdef __EMSCRIPTEN__
    return "/assets";
#else
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("GHOSTTRACKS_ASSETS"); env && *env) return env;
    if (const std::string bin = ExecutableDir(); !bin.empty()) {
        std::error_code ec;
        // Resolves the ".." and any links: a binary in /opt/g/bin gives /opt/g/share/ghosttracks
        // by default. A missing tail is no error here, so LooksComplete has to catch it.
        const fs::path installed = fs::weakly_canonical(fs::path(bin) / GT_ASSETS_FROM_BIN, ec);
        if (!ec && LooksComplete(installed.string())) return installed.string();
    }
    return GT_ASSET_DIR;
#endif
}

}  // namespace engine
