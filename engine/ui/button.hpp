#pragma once
// Button: raises onClick when the pointer goes down and comes up over it. It tints the UiImage on its
// own object by its state (normal, pressed, disabled); the image's own colour is kept apart, so tweens
// of that colour and the tint do not fight.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/event/event.hpp"

namespace engine {

class Button : public Component {
  public:
    bool interactable = true;
    Event<> onClick;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Raises onClick as a real click would, when the button can be clicked now; returns whether it did.
    bool Click();
    /// Interactable, active and enabled, and no CanvasGroup above it turns interaction off.
    bool IsInteractable() const;
    /// Held down by the pointer, which is still over it.
    bool IsPressed() const { return pressed_; }
    /// The tint for the current state; groupsInteractable is what the CanvasGroups above allow.
    Color StateColor(bool groupsInteractable) const;

  private:
    friend class EventSystem;
    bool pressed_ = false;
};

}  // namespace engine
