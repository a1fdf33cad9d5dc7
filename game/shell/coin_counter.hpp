#pragma once
// CoinCounter: keeps a label showing the player's coins. The balance changes from many places (the
// completion count-up, purchases, gifts), so the label follows the stored value rather than being told.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class CoinCounter : public engine::Component {
public:
    /// The label to keep up to date (on the same object when not set).
    engine::Ref<engine::TextLabel> label;

    void Start() override;
    void Update() override;

private:
    void Refresh();
    int shown_ = -1;
};

}  // namespace game
