#pragma once
// TopPanelScript: fills the coin and hint counters of a top bar once, when it first runs.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class TopPanelScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> CoinSystem;  // holds the coin label somewhere inside
    engine::Ref<engine::TextLabel> hintText;
    engine::Ref<engine::GameObject> hints, retry;  // set in the scene; not used here

    void Start() override;
};

}  // namespace game
