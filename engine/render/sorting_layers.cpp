/*
 * A layer's index is its position in one shared list of names. Each replacement of the list raises
 * the version, which tells callers holding a cached index to run the linear search in IndexOf
 * again.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <set>

#include "engine/core/log.hpp"

namespace engine {
namespace {
struct LayerState {
    std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
    std::set<std::string> reported;
    uint32_t version = 1;
};
LayerState& TheLayers() {
    static LayerState state;
    return state;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> namesBackToFront) {
    if (namesBackToFront.empty()) return;
    LayerState& s = TheLayers();
    s.names = std::move(namesBackToFront);
    ++s.version;
}

const std::vector<std::string>& SortingLayers::Names() {
    return TheLayers().names;
}

int SortingLayers::IndexOf(const std::string& name) {
    LayerState& s = TheLayers();
    auto it = std::find(s.names.begin(), s.names.end(), name);
    if (it != s.names.end()) return int(it - s.names.begin());
    // The insertion succeeds only for a name not yet in the set, which limits the warning to one
    // per name.
    if (s.reported.insert(name).second)
        Log::Warning("sorting layer '" + name + "' is unknown; drawn as 'Default'");
    auto def = std::find(s.names.begin(), s.names.end(), "Default");
    // With the default list an unknown name gives 1; in a list without "Default" it gives 0, the
    // backmost layer.
    return def != s.names.end() ? int(def - s.names.begin()) : 0;
}

uint32_t SortingLayers::Version() {
    return TheLayers().version;
}

void SortingLayers::Reset() {
    LayerState& s = TheLayers();
    s.names = {"Background", "Default", "Foreground", "UI"};
    s.reported.clear();
    // The version keeps rising, since going back to 1 could make an old cached index look current.
    ++s.version;
}

}  // namespace engine
