#pragma once
// RandomSelectionofItems: a scene picture (a SpriteRenderer on the same object) that shows one sprite of
// its list, drawn afresh each time it is shown. It grants nothing.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/sprite/sprite.hpp"

namespace game {

class RandomSelectionofItems : public engine::Component {
  public:
    /// The position drawn last.
    int random = 0;
    /// The sprites to choose from (at least one).
    std::vector<engine::SpriteRef> totalRewardableItems;

    void OnEnable() override;
};

}  // namespace game
