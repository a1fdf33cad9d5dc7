#pragma once
// RateController: the rate prompt. Five star buttons, each above a little cage; a tap marks that many
// stars and drops the cage under the tapped star. Only five stars bring up the rate button, which opens
// the game's store page and stops the prompt from ever being offered again; the back button closes it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class RateController : public engine::Component {
  public:
    static constexpr const char* RATE_US_KEY = "RateUs";

    engine::Ref<engine::Button> rateUsButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> startText;
    engine::Ref<engine::GameObject> rateUsText;
    engine::Ref<engine::UiImage> rate1, rate2, rate3, rate4, rate5;  // the star pictures, as placed
    engine::Ref<engine::GameObject> stars;  // star buttons "1" to "5"; child 0 of each is its filled mark
    engine::Ref<engine::GameObject> cages;  // five cages in the same order, each with an Animator
    bool boolRate = false;

    void Start() override;
    /// A star button's action.
    void Rate(engine::Button& btn);
    /// Opens the store page of the game: the store-page address setting followed by the app identifier.
    void RateUs();
    void OnBackBuuttonPressed() {}
    void CloseRate() {}

  private:
    void PlayCage(int index, const std::string& state);
};

/// The rate prompt, for PopUpScript::rateUsPanel.
engine::Template BuildRatePanelTemplate();

}  // namespace game
