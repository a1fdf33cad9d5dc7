#pragma once
// SpinButton: the slot machine's big button. A tap asks for one spin; holding it for _timeToAutoSpin
// seconds switches automatic spinning on, and the next press switches it off again. It speaks through
// one event: true starts automatic spinning, false stops it or (after a short press) asks for a spin.
// Needs a PointerReceiver on its own object (added on Awake when missing).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class SpinButton : public engine::Component {
  public:
    static constexpr const char* SPIN_CAPTION = "SPIN";
    static constexpr const char* SPIN_TIP = "hold for auto";
    static constexpr const char* AUTO_CAPTION = "AUTOSPIN";
    static constexpr const char* AUTO_TIP = "click to stop";

    /// Seconds of holding that switch automatic spinning on.
    float _timeToAutoSpin = 2;
    engine::Ref<engine::TextLabel> _spinText;
    engine::Ref<engine::TextLabel> _tipText;
    bool _autoSpin = false;
    bool _holding = false;
    float _clickTime = 0;
    /// true: start automatic spinning; false: stop it, or spin once.
    engine::Event<bool> _autoSpinEvent;

    /// The pointer went down on the button.
    void OnPointerDown();
    /// The pointer that went down on the button came up.
    void OnPointerUp();

    void Awake() override;
    void Update() override;

  private:
    void ShowCaption(const char* caption, const char* tip);
    engine::ScopedSubscription down_, up_;
};

}  // namespace game
