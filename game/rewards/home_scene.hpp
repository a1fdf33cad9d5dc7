#pragma once
// The home scene "HomeScene": the game's main menu over the night sky, with play, the level screens,
// the ghost collection, the settings panel and the free-spin button with its countdown.
#include "engine/core/scene.hpp"

namespace game {

/// Builds the home scene's objects into the active scene.
void BuildHomeScene(engine::Scene& scene);

}  // namespace game
