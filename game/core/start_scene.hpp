#pragma once
// The start scene: the game's name over the night sky, a few ghosts floating by and a short line in each
// of the game's scripts.
#include "engine/core/scene.hpp"

namespace game {

/// Builds the start scene's objects into the active scene.
void BuildStartScene(engine::Scene& scene);

}  // namespace game
