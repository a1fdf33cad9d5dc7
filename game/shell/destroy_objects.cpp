/*
 * Starts a timer when the component is enabled and, once it fires, clears the cover through
 * DestroyObj.
 */
#include "game/shell/destroy_objects.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void DestroyObjects::OnEnable() {
    Invoke(DELAY_SECONDS, [this] { DestroyObj(); });
}

void DestroyObjects::DestroyObj() {
    engine::GameObject& self = gameObject();
    for (auto& child : self.children()) engine::Destroy(child.get());
    // Get may give null, and then the rest of the clearing still runs.
    if (engine::Component* s = scratch.Get()) s->SetEnabled(false);
    SetEnabled(false);
    self.SetActive(false);
}

}  // namespace game
