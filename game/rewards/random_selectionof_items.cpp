/*
 * Draws a new index at each enable and gives that sprite to the renderer; an empty list leaves
 * both index and picture unchanged.
 */
#include "game/rewards/random_selectionof_items.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

void RandomSelectionofItems::OnEnable() {
    if (totalRewardableItems.empty()) return;
    random = engine::Random::Range(0, int(totalRewardableItems.size()));
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>())
        renderer->sprite = totalRewardableItems[size_t(random)];
}

}  // namespace game
