/*
 * Turns pointer input into brush strokes on a card and pays out the gift under it once enough is
 * cleared. OnEnable draws the gift, sets its picture and text and rebuilds the cover; while the
 * pointer is held, Update maps it to cover pixels and passes them to ScratchCardScript, whose
 * cleared share decides the win. isPressed and last_ link one frame's stroke to the next, and
 * granted stops a second payout.
 */
#include "game/rewards/scratch.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/rewards/scratch_card_script.hpp"
#include "game/shell/destroy_objects.hpp"

namespace game {
using namespace engine;

void Scratch::OnEnable() {
    giftIndex = Random::Range(0, GiftTable::SIZE);
    granted = false;
    if (UiImage* image = prizeImage.Get()) image->sprite = GiftTable::Sprite(giftIndex);
    if (TextLabel* text = prizeText.Get()) text->SetText(GiftTable::Text(giftIndex));
    if (ScratchCardScript* cover = card.Get()) cover->Reset();
    ResetValues();
}

void Scratch::ResetValues() {
    isPressed = false;
    SetEnabled(true);
    if (gameObject().ChildCount() < 2) return;
    GameObject* second = gameObject().GetChild(1);
    second->SetActive(true);
    if (auto* cleanUp = second->GetComponent<DestroyObjects>()) cleanUp->SetEnabled(true);
}

Vector2 Scratch::ScreenToPixel(Vector2 screen) const {
    ScratchCardScript* cover = card.Get();
    if (!cover) return {};
    const RectTransform& rt = RectTransform::Of(cover->gameObject());
    const Vector2 local = rt.ScreenToLocalPoint(screen);
    const engine::Rect r = rt.Rect();
    if (r.width <= 0 || r.height <= 0) return {};
    // Subtracting the rect's corner makes the result count from it: local.x 0 in a rect that
    // starts at -200 and is 400 wide is half the width, pixel 200 of a 400-pixel cover.
    return {(local.x - r.x) / r.width * float(cover->width),
            (local.y - r.y) / r.height * float(cover->height)};
}

void Scratch::Update() {
    ScratchCardScript* cover = card.Get();
    if (!cover) return;
    if (Input::GetPointer()) {
        const Vector2 p = ScreenToPixel(Input::PointerPosition());
        if (isPressed) {
            cover->ScratchLine(last_, p);
        } else {
            // A new press stamps one spot, since last_ still holds the end of the previous press
            // and a line from there would cut across the card.
            cover->Scratch(int(p.x), int(p.y));
        }
        last_ = p;
        isPressed = true;
        if (!granted && cover->ClearedFraction() >= REVEAL_SHARE) {
            granted = true;
            if (PopUpScript* scheduler = PopUpScript::instance) {
                scheduler->GrantGift(giftIndex);
                scheduler->GiftRecieved(GiftTable::Sprite(giftIndex), GiftTable::Text(giftIndex));
            }
        }
    } else if (Input::GetPointerUp()) {
        isPressed = false;
    }
}

}  // namespace game
