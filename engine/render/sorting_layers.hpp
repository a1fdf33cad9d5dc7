#pragma once
// The ordered list of sorting layers, back to front. Renderers name a layer; drawing follows its index.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    /// Replaces the list (back to front). An empty list is ignored.
    static void Set(std::vector<std::string> namesBackToFront);
    /// The layers, back to front: by default "Background", "Default", "Foreground", "UI".
    static const std::vector<std::string>& Names();
    /// Index of a layer; an unknown name is logged once and counts as "Default" (or the first layer).
    static int IndexOf(const std::string& name);
    /// Changes each time the list is replaced, so cached indices know to look again.
    static uint32_t Version();
    /// Back to the default list; forgets which unknown names were reported.
    static void Reset();
};

}  // namespace engine
