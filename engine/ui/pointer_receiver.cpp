/*
 * Tests the receiver's own state first, so an inactive one skips the CanvasGroup lookup.
 */
#include "engine/ui/pointer_receiver.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

bool PointerReceiver::IsInteractable() const {
    return isActiveAndEnabled() && CanvasGroup::At(gameObject()).interactable;
}

}  // namespace engine
