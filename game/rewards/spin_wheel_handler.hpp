#pragma once
// SpinWheelHandler: the daily prize wheel's panel, inside the home scene and as a pop-up over a level.
// A free spin ("SpinAvailable" 1) turns the wheel: the spin uses the free spin, restarts the home
// scene's cool-down at 8:0:0, pays the gift of the piece the wheel stops on and opens the gift pop-up.
// With no free spin the panel shows a button that plays a rewarded video. No-thanks closes the wheel:
// in the home scene by reloading it, over a level by removing only the pop-up.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/prize_wheel.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class SpinWheelHandler : public engine::Component {
  public:
    engine::Ref<engine::Button> uiSpinButton;
    engine::Ref<engine::TextLabel> uiSpinButtonText;
    /// The spin-by-video button, shown while no free spin is available.
    engine::Ref<engine::GameObject> SpinTextChange;
    engine::Ref<engine::PrizeWheel> prizeWheel;
    engine::Ref<engine::Button> noThanksText;
    /// Set once the video button has been wired (one click asks for one video).
    bool boolShowAd = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SpinAction();
    void SpinEnd(const engine::WheelPiece& piece);
    void WireVideoButton();
    void NoThanks();
    void LocalizePieces();
    void SetSpinLabel(const char* key);
    engine::EventToken tickToken_ = 0;
};

}  // namespace game
