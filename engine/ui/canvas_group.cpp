/*
 * Combines the group settings that apply to an object, either for one level or up the whole parent
 * chain.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(const GameObject& object, State state) {
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        state.alpha *= Mathf::Clamp01(g->alpha);
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    return state;
}

CanvasGroup::State CanvasGroup::At(const GameObject& object) {
    State state;
    // Walking upwards is fine because multiplying and logical and do not depend on order: alphas
    // 0.5 and 0.5 give 0.25 either way.
    for (const GameObject* o = &object; o; o = o->parent()) state = Apply(*o, state);
    return state;
}

}  // namespace engine
