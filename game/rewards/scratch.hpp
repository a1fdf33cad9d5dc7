#pragma once
// Scratch: what the finger does on a scratch card. While the pointer is held on the card its cover is
// cleared with a round brush; each frame's stroke joins the previous frame's point, so a fast swipe leaves
// no gaps. Each time the card is shown it draws a gift from the gift table to hide under the cover, and
// the card's second child (its hint, which carries a DestroyObjects) comes back: five seconds later that
// clean-up removes the hint and switches scratching off. Uncovering most of the card within that time
// wins the gift hidden under it, once per showing.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class ScratchCardScript;

class Scratch : public engine::Component {
  public:
    /// Share of the cover that must be cleared to win the hidden gift.
    static constexpr float REVEAL_SHARE = 0.5f;

    bool isPressed = false;
    /// The cover the brush clears.
    engine::Ref<ScratchCardScript> card;
    /// The hidden gift's picture and text, under the cover.
    engine::Ref<engine::UiImage> prizeImage;
    engine::Ref<engine::TextLabel> prizeText;
    /// The gift number hidden under the cover for this showing; whether it has been won.
    int giftIndex = 0;
    bool granted = false;

    /// Back to the state of a freshly shown card (not pressed, the clean-up armed).
    void ResetValues();
    /// The texture pixel of the cover under a screen point (may lie outside the texture).
    engine::Vector2 ScreenToPixel(engine::Vector2 screen) const;

    void OnEnable() override;
    void Update() override;

  private:
    engine::Vector2 last_{};
};

}  // namespace game
