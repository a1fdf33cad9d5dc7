#pragma once
// The scene "GhostsScene": the ghost collection on its own, opened from a level's menu.
#include "engine/core/scene.hpp"

namespace game {

/// Builds the scene: camera, night sky and the collection screen on the canvas.
void BuildGhostsScene(engine::Scene& scene);

}  // namespace game
