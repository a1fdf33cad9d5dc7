#pragma once
// SkipLevelScript: the skip-level offer. While it is shown it listens for a rewarded video watched to the
// end; the skip then records the level as won with three ghosts (no coins) and moves on.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"

namespace engine {
class Button;
}

namespace game {

class SkipLevelScript : public engine::Component {
public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> yesButton;

    /// Asks for a rewarded video when none is ready.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Raises the canvas over the level and wires the two buttons.
    void Start() override;

    /// The back button: the canvas back to its order, the offer removed.
    void Back();
    /// The yes button: asks for the video once (pressing again before it plays does nothing).
    void Yes();
    /// The video was watched to the end: the level is skipped.
    void SkipLevel(bool isCompleted);

private:
    engine::EventToken token_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
