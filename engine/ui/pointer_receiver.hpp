#pragma once
// PointerReceiver: pointer events for controls that need more than a click (page controls, scratch
// cards). Positions are screen pixels, origin top-left. An element receives what lands on it or on its
// children, unless a nearer Button or PointerReceiver takes the press first; drags go to the nearest
// receiver even when a button inside it took the press (the button's press is then cancelled). A
// receiver may also take a press from what lies inside it before anything there is pressed (a list
// still moving, which a touch only stops).
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/event/event.hpp"

namespace engine {

class PointerReceiver : public Component {
  public:
    /// The pointer went down on the element.
    Event<Vector2> onPointerDown;
    /// The pointer that went down on the element came up (anywhere), or a drag elsewhere took it over.
    Event<Vector2> onPointerUp;
    /// Down and up on the element, no drag to another receiver in between.
    Event<Vector2> onPointerClick;
    /// The held pointer moved past the drag threshold.
    Event<Vector2> onBeginDrag;
    /// The pointer moved during a drag: position and the move since the last onDrag (or onBeginDrag).
    Event<Vector2, Vector2> onDrag;
    /// The pointer came up after a drag.
    Event<Vector2> onEndDrag;
    /// False: drags pass this receiver by, on to one further up.
    bool receivesDrag = true;
    /// Asked as a press lands on this element or anything inside it; true makes the press this
    /// element's own (onPointerDown here), so no button or receiver inside it is pressed or clicked.
    std::function<bool()> takesPressesInside;

    /// Active, enabled, and no CanvasGroup above it turns interaction off.
    bool IsInteractable() const;
};

}  // namespace engine
