/*
 * Paints a button from the star count and lock flag its caller passes in; a reference left unset
 * is skipped.
 */
#include "game/progress/level_btn.hpp"

#include <string>

#include "engine/ui/button.hpp"

namespace game {

void LevelBtn::setUp(int stars, bool isLocked) {
    if (engine::TextLabel* label = numtext.Get()) label->color = isLocked ? LockedTextColor : UnLockedTextColor;
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = !isLocked;
    engine::GameObject* row = StarsContainer.Get();
    if (row) row->SetActive(stars > 0);
    // Locking hides the tick, while an open level leaves it as it was.
    if (isLocked)
        if (engine::GameObject* tick = bkMarkTick.Get()) tick->SetActive(false);
    if (!row) return;
    for (int i = 0; i < row->ChildCount(); ++i) row->GetChild(i)->SetActive(i < stars);
}

void LevelBtn::setNumtext(int num) {
    if (engine::TextLabel* label = numtext.Get()) label->SetText(std::to_string(num));
}

}  // namespace game
