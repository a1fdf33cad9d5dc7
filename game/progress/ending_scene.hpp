#pragma once
// The scene "EndingScene": the game's ending, played once the very last level is done. Stars rain over
// the night sky, the ghosts of the hunt gather under a ribbon saying every level is done, and after a
// few seconds (or at a tap on the button) the player is taken home.
#include "engine/core/scene.hpp"

namespace game {

/// Scene name of the ending.
inline constexpr const char* ENDING_SCENE = "EndingScene";

/// Builds the scene: the ribbon, the texts, the ghosts and stars, the home button and the timeline.
void BuildEndingScene(engine::Scene& scene);

}  // namespace game
