#pragma once
// The interface of a level scene, drawn over the board: home, restart and the coins along the top edge,
// the level's caption below them, the hint and skip buttons along the bottom edge. Everything is anchored
// to the top or bottom edge, so the board in the middle of the screen stays clear on tall screens too.
#include "engine/core/game_object.hpp"

namespace game {

/// Builds the level's interface under canvas: "Home-Button", "Restart-Button", "CoinCounter" (label
/// "CoinText"), "LevelCaption", "Hint-Button" (label "HintText", wired by the level to the hint) and
/// "Skip-Button" (opens the skip offer).
void BuildLevelInterface(engine::GameObject& canvas);

}  // namespace game
