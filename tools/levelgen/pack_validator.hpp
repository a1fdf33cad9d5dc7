#pragma once
// PackValidator: proves shipped layouts sound with the shared rules and the solver: the layout
// contract, not solved before the first move, the stored solution replays to a complete trace through
// all three collectables along the hint path, and no shorter solution exists.
#include <cstddef>
#include <string>
#include <vector>

#include "game/puzzle/level_layout.hpp"

namespace game {

struct LayoutFacts {
    int shortest = -1;  // the solver's shortest length, -1 when it found none
    size_t states = 0;  // states the solver stored
    bool rotatable = false;
    bool solid = false;
};

class PackValidator {
public:
    /// Every fault of one layout, each naming the field; empty when the layout is sound.
    static std::vector<std::string> CheckLayout(const LevelLayout& l, LayoutFacts* facts = nullptr);
    /// Faults of a whole pack: the file, levels 1 to 60 each present once, and every layout's faults
    /// prefixed with "fileName, level N: ". Layouts read are appended to layouts when given.
    static std::vector<std::string> CheckPackText(int pack, const std::string& text, const std::string& fileName,
                                                  std::vector<LevelLayout>* layouts = nullptr,
                                                  std::vector<LayoutFacts>* facts = nullptr);
};

}  // namespace game
