/*
 * Turns a pressed card into a gift: FlipCard draws a random entry, grants it at once and plays the
 * turn, whose end opens the gift pop-up and destroys the panel. totalCardsToFlip limits the
 * presses that pay, and flipped, set by Update on a later press, blocks them too. The tween
 * callbacks hold Refs and copies because they run after FlipCard has returned.
 */
#include "game/rewards/pick_card_script.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/rewards/pop_up_script.hpp"

namespace game {
using namespace engine;

void PickCardScript::Created() {
    Button* button = continueButton.Get();
    if (!button) return;
    // Besides freeing the chain for the next press, continue closes the pop-up: an empty card table
    // left on the screen would only stand in the player's way.
    Ref<GameObject> self(&gameObject());
    button->onClick.Subscribe([self] {
        if (PopUpScript* scheduler = PopUpScript::instance) scheduler->boolPopup = false;
        if (self) Destroy(self.Get());
    });
}

void PickCardScript::Update() {
    if (touchActive && Input::GetPointerDown() && totalCardsToFlip <= 0) flipped = true;
}

void PickCardScript::FlipCard(GameObject* buttonTrans) {
    if (!buttonTrans || cardItemList.empty()) return;
    // The index is both the place in cardItemList and the gift number passed to GrantGift, so the
    // list's order must match the gift numbering.
    const int gift = Random::Range(0, int(cardItemList.size()));
    const CardInfo card = cardItemList[size_t(gift)];
    GameObject* face = buttonTrans->ChildCount() > 0 ? buttonTrans->GetChild(0) : nullptr;
    if (face)
        if (auto* image = face->GetComponent<UiImage>()) image->sprite = card.cardSprite;
    if (flipped || totalCardsToFlip <= 0) return;
    --totalCardsToFlip;
    if (PopUpScript* scheduler = PopUpScript::instance) scheduler->GrantGift(gift);

    // A turn about the vertical axis reads in 2D as the card's width going to nothing and back.
    Ref<GameObject> cardRef(buttonTrans);
    Ref<GameObject> faceRef(face);
    Ref<GameObject> panel = cardPanel;
    const Vector3 rest = buttonTrans->GetLocalScale();
    // Shared by pointer, as the callback cannot change a value it captured by copy; it sums frame
    // times across calls.
    auto timer = std::make_shared<float>(0.f);
    const SpriteRef front = cardFrontSprite;
    TweenFloat(*buttonTrans, 0, 180, FLIP_SECONDS, [cardRef, faceRef, rest, timer, front](float degrees) {
        if (!cardRef) return;
        // The width factor is 1 at 0 degrees, 0.5 at 60, 0 at 90 and 1 again at 180; fabs keeps
        // the second half from mirroring the card.
        cardRef->SetLocalScale({rest.x * std::fabs(std::cos(degrees * Mathf::Deg2Rad)), rest.y, rest.z});
        // Comparing before and after the addition makes the swap happen once, on the frame that
        // crosses FACE_SHOWS_AT.
        const bool wasHidden = *timer < FACE_SHOWS_AT;
        *timer += Time::deltaTime();
        if (!wasHidden || *timer < FACE_SHOWS_AT) return;
        if (faceRef) faceRef->SetActive(true);
        if (auto* back = cardRef->GetComponent<UiImage>(); back && front) back->sprite = front;
    }).OnComplete([cardRef, panel, card, rest] {
        if (cardRef) cardRef->SetLocalScale(rest);
        if (PopUpScript* scheduler = PopUpScript::instance)
            scheduler->GiftRecieved(card.cardSprite, card.cardLabel);
        if (panel) Destroy(panel.Get());
    });
}

}  // namespace game
