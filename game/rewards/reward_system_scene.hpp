#pragma once
// The scene "RewardSystem": the reward-choice screen (RewardHandler) over the night sky, from which the
// video reward, pick a card, the scratch card and the spin wheel open.
#include "engine/core/scene.hpp"

namespace game {

/// Builds the reward-choice screen into the active scene.
void BuildRewardSystemScene(engine::Scene& scene);

}  // namespace game
