#pragma once
// The scene "SlotMachine": a stand-alone slot machine with five reels of three cells, pay lines, lines
// and bet, a level-progress bar, and the big-win and level-up celebrations. Nothing in the game opens
// it (`--scene SlotMachine` does); it keeps nothing in the store.
#include <array>

#include "engine/core/scene.hpp"

namespace game {

/// The rows (0 top to 2 bottom) that pay line k runs through on reels 0 to 4.
extern const std::array<std::array<int, 5>, 25> PAY_LINE_ROWS;

/// Builds the scene.
void BuildSlotMachineScene(engine::Scene& scene);

}  // namespace game
