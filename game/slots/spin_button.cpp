/*
 * Turns presses and holds into a single bool event. A press starts a timer that Update advances;
 * release before the limit raises false, while reaching the limit raises true. _holding marks a
 * press still undecided, so each press raises at most one event.
 */
#include "game/slots/spin_button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/pointer_receiver.hpp"

namespace game {

void SpinButton::Awake() {
    auto* receiver = gameObject().GetComponent<engine::PointerReceiver>();
    if (!receiver) receiver = &gameObject().AddComponent<engine::PointerReceiver>();
    receiver->receivesDrag = false;  // a finger that wobbles while holding is still holding
    down_ = {receiver->onPointerDown, receiver->onPointerDown.Subscribe([this](engine::Vector2) { OnPointerDown(); })};
    up_ = {receiver->onPointerUp, receiver->onPointerUp.Subscribe([this](engine::Vector2) { OnPointerUp(); })};
}

void SpinButton::OnPointerDown() {
    if (_autoSpin) {
        _autoSpin = false;
        // Leaves the coming release with nothing to do, so stopping does not also ask for a spin.
        _holding = false;
        ShowCaption(SPIN_CAPTION, SPIN_TIP);
        _autoSpinEvent.Raise(false);
        return;
    }
    _clickTime = 0;
    _holding = true;
}

void SpinButton::OnPointerUp() {
    if (!_holding) return;
    _autoSpin = false;
    _holding = false;
    ShowCaption(SPIN_CAPTION, SPIN_TIP);
    _autoSpinEvent.Raise(false);
}

void SpinButton::Update() {
    if (!_holding) return;
    _clickTime += engine::Time::deltaTime();
    if (_clickTime < _timeToAutoSpin) return;
    _autoSpin = true;
    // Otherwise lifting the finger would raise false and end the automatic spinning just started.
    _holding = false;
    ShowCaption(AUTO_CAPTION, AUTO_TIP);
    _autoSpinEvent.Raise(true);
}

void SpinButton::ShowCaption(const char* caption, const char* tip) {
    if (_spinText) _spinText->SetText(caption);
    if (_tipText) _tipText->SetText(tip);
}

}  // namespace game
