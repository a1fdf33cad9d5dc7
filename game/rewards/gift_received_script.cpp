/*
 * Fills the gift pop-up and lets its continue button destroy it; widgets that are not set are
 * skipped. Created adds a handler on each call, so it should run once.
 */
#include "game/rewards/gift_received_script.hpp"

#include "engine/core/game_object.hpp"

namespace game {
using namespace engine;

void GiftReceivedScript::SetGift(const SpriteRef& sprite, const std::string& giftText) {
    if (UiImage* image = giftImage.Get()) image->sprite = sprite;
    if (TextLabel* text = giftRecievedText.Get()) text->SetText(giftText);
}

void GiftReceivedScript::Created() {
    if (Button* button = continueButton.Get()) {
        Ref<GameObject> self(&gameObject());
        button->onClick.Subscribe([self] {
            if (self) Destroy(self.Get());
        });
    }
}

}  // namespace game
