#pragma once
// CanvasGroup: settings for a whole subtree of the interface. Groups nest: alphas multiply, and any
// group that says no to interaction or to the pointer wins over the ones above it.
#include "engine/core/component.hpp"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    /// Multiplies the alpha of everything drawn in the subtree, [0, 1].
    float alpha = 1;
    /// False: buttons and pointer receivers below do not react, though they still catch the pointer.
    bool interactable = true;
    /// False: the subtree is transparent to the pointer.
    bool blocksRaycasts = true;

    /// What the groups of one object and its ancestors amount to.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// Folds the enabled groups on object (only, not its ancestors) into state.
    static State Apply(const GameObject& object, State state);
    /// The combined state of the enabled groups on object and all its ancestors.
    static State At(const GameObject& object);
};

}  // namespace engine
