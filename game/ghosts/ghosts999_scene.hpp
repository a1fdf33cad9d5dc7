#pragma once
// The scene "999GhostsScene": a short celebration of the 999th ghost caught, with a start button at its
// end and a skip button for the impatient.
#include "engine/core/scene.hpp"

namespace game {

/// Seconds from the scene's start until the cut-scene asks for the start button.
inline constexpr float CELEBRATION_SECONDS = 4.5f;

/// Builds the scene: the cut-scene's pictures and texts, its timeline and the two buttons.
void Build999GhostsScene(engine::Scene& scene);

}  // namespace game
