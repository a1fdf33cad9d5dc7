/*
 * Decides whether a button may be clicked and which tint it shows.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::At(gameObject()).interactable;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

Color Button::StateColor(bool groupsInteractable) const {
    // The caller passes in the groups' verdict, so the ancestors are not walked again here as
    // IsInteractable does.
    if (!interactable || !enabled() || !groupsInteractable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
