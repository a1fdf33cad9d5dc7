/*
 * Loads sprites by name from the assets folder and shares them through one cache. Get answers from
 * the cache or calls Load, which checks the name, reads the file, checks the markup and then the
 * declared size, and logs the first check that fails. LoadSet lists a folder and fetches each
 * entry through Get, so sets and single sprites share the same objects. Root and cache live in one
 * state object, and changing the root empties the cache.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/backend/svg_rasterizer.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_file.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {
namespace {
struct LibraryState {
    std::string root = std::string(GT_ASSET_DIR) + "/sprites";
    // Failed names stay as null entries so a missing sprite is reported once, not every frame.
    std::map<std::string, SpriteRef> cache;
};
LibraryState& TheLibrary() {
    // Built on first use, so it is ready whenever the first caller arrives, even during static
    // initialisation.
    static LibraryState state;
    return state;
}

// Sprite names are paths below the root; anything that could climb out of it is refused.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    std::string part;
    // Every part between slashes is checked: "tiles/straight" passes, while "tiles/../x" and
    // "a//b" are refused.
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

SpriteRef Load(const std::string& name) {
    if (!SafeName(name)) {
        Log::Error("sprite name '" + name + "' is not a plain path below the sprites folder");
        return nullptr;
    }
    const std::string path = TheLibrary().root + "/" + name + ".svg";
    // A picture of the game is a few kilobytes; far more is not one.
    constexpr size_t MAX_FILE_BYTES = 4 << 20;
    std::string text, why;
    if (DataFile::Read(path, MAX_FILE_BYTES, text, why) != DataFile::Status::Read) {
        Log::Error("sprite '" + name + "': cannot read " + path + ": " + why);
        return nullptr;
    }
    if (!SvgRasterizer::CheckMarkup(text, &why)) {
        Log::Error("sprite '" + name + "': " + path + " is damaged (" + why + "); it is not drawn");
        return nullptr;
    }
    Vector2 size;
    if (!Sprite::ParseSvgSize(text, size)) {
        Log::Error("sprite '" + name + "': " + path + " has no usable width/height or viewBox");
        return nullptr;
    }
    // Sizes are laid out in pixels of a 1080x1920 screen: anything far past that is a broken file, and
    // would ask for an absurd picture.
    constexpr float MAX_DECLARED_SIDE = 16384;
    // Written as a negated "all in range" test so that NaN, which fails every comparison, is
    // refused along with infinity.
    if (!(size.x > 0 && size.y > 0 && size.x <= MAX_DECLARED_SIDE && size.y <= MAX_DECLARED_SIDE)) {
        Log::Error("sprite '" + name + "': " + path + " declares a size of " + std::to_string(size.x) +
                   " x " + std::to_string(size.y) + " pixels; each side must be above 0 and at most 16384");
        return nullptr;
    }
    return std::make_shared<const Sprite>(name, std::move(text), size);
}
}  // namespace

void SpriteLibrary::SetRoot(const std::string& spritesDir) {
    LibraryState& s = TheLibrary();
    // Setting the same root again keeps the cache. A different root must empty it, since the same
    // names now stand for other files.
    if (s.root == spritesDir) return;
    s.root = spritesDir;
    s.cache.clear();
}

SpriteRef SpriteLibrary::Get(const std::string& name) {
    auto& cache = TheLibrary().cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    SpriteRef sprite = Load(name);
    // Failures are stored too, so a file that is repaired on disk is not tried again until Clear
    // or a change of root.
    cache.emplace(name, sprite);
    return sprite;
}

SpriteRef SpriteLibrary::FromSvg(const std::string& name, const std::string& svgText) {
    Vector2 size;
    if (!Sprite::ParseSvgSize(svgText, size)) {
        Log::Error("sprite '" + name + "': the SVG has no usable width/height or viewBox");
        return nullptr;
    }
    // Every call makes a new sprite with its own id, so callers should keep the result instead of
    // building it anew each frame.
    return std::make_shared<const Sprite>(name, svgText, size);
}

std::vector<SpriteRef> SpriteLibrary::LoadSet(const std::string& folder) {
    std::vector<SpriteRef> out;
    if (!SafeName(folder)) {
        Log::Error("sprite set '" + folder + "' is not a plain path below the sprites folder");
        return out;
    }
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(TheLibrary().root) / folder;
    std::error_code ec;
    std::vector<std::string> names;
    // Errors while listing land in ec and end the loop; the check below then discards the partial
    // list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".svg")
            names.push_back(it->path().stem().string());
    // An existing folder without SVG files is no error and gives an empty set.
    if (ec || (names.empty() && !fs::is_directory(dir))) {
        Log::Error("sprite set '" + folder + "': cannot list " + dir.string());
        return out;
    }
    // Directory order is unspecified, so sorting gives the set the same order on every run and
    // platform.
    std::sort(names.begin(), names.end());
    // The key has the form "folder/name", the same one a direct Get would use. Sprites that fail
    // to load are left out, so the set can be shorter than the folder.
    for (const std::string& n : names)
        if (SpriteRef s = Get(folder + "/" + n)) out.push_back(std::move(s));
    return out;
}

void SpriteLibrary::Clear() {
    // Sprites still held elsewhere live on through their shared pointers; the next Get loads a
    // separate object with a new id.
    TheLibrary().cache.clear();
}

}  // namespace engine
