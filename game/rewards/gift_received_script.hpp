#pragma once
// GiftReceivedScript: the gift pop-up every reward game opens to show what was won, a picture and a
// text, until the player taps continue (which closes it).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class GiftReceivedScript : public engine::Component {
  public:
    engine::Ref<engine::UiImage> giftImage;
    engine::Ref<engine::TextLabel> giftRecievedText;
    engine::Ref<engine::Button> continueButton;

    /// Shows sprite and giftText.
    void SetGift(const engine::SpriteRef& sprite, const std::string& giftText);
    /// Wires the continue button to close the pop-up (its builder calls it once the fields are set).
    void Created();
};

}  // namespace game
