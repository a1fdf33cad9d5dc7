#pragma once
// ButtonClickScript: plays the click sound each time the button on its object is pressed, while the
// player has the sound on.
#include "engine/core/component.hpp"
#include "engine/event/event.hpp"

namespace game {

class ButtonClickScript : public engine::Component {
public:
    /// Adds the click sound to the click actions of the Button on this object (add the Button first).
    void Awake() override;
    void OnDestroy() override;
    /// Subscribes the click sound again, for a button whose click actions were cleared.
    void Attach();

private:
    void PlayClick();
    engine::EventToken token_ = 0;
};

}  // namespace game
