#pragma once
// EventSystem: routes the pointer to the interface, one per app. The app calls ProcessPointer once a
// frame right after input is read (before Update) and Draw after the world is drawn.
//
// On pointer down the topmost raycast target under the pointer is found (highest canvas sortingOrder
// first, then later siblings and children before what they cover); the press goes to the nearest Button
// or PointerReceiver at or above it, unless a receiver further up takes presses inside it just then
// (PointerReceiver::takesPressesInside). A click is a down and an up over the same press target. CanvasGroups
// with blocksRaycasts off are transparent; with interactable off, what is below still catches the
// pointer but does not react.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class GameObject;
class Graphic;
class PointerReceiver;

class EventSystem : public Component {
  public:
    EventSystem();
    /// The app's event system, or null when there is none; do not keep the pointer past the frame.
    static EventSystem* Instance();

    /// Screen pixels the held pointer must move before it counts as a drag.
    float dragThreshold = 10;

    /// Feeds this frame's pointer state (from Input) to the interface: presses, drags and clicks.
    void ProcessPointer();
    /// Draws every canvas over what is already on renderer.
    void Draw(Renderer& renderer);
    /// The pointer is over a raycast target now, or the press in progress (or released this frame)
    /// began on one; world input should then leave the pointer alone.
    bool IsPointerOverUI() const { return overUI_ || pressOnUI_; }
    /// The topmost raycast target under a screen point (pixels, top-left origin), or null. This frame only.
    Graphic* RaycastTopmost(Vector2 screen) const;
    /// The object that would take a press landing on hit: the nearest one at or above it with an enabled
    /// Button or PointerReceiver, or null. This frame only.
    static GameObject* PressTargetOf(const Graphic& hit);

  private:
    void BeginPress(Vector2 position, const Graphic* hit);
    void MovePress(Vector2 position, const Graphic* hover);
    void EndPress(Vector2 position, const Graphic* hover);
    void CancelPress(Vector2 position);

    Ref<GameObject> press_;
    Ref<PointerReceiver> dragReceiver_;
    bool dragging_ = false;
    Vector2 pressPosition_{};
    Vector2 lastDragPosition_{};
    bool overUI_ = false;
    bool pressOnUI_ = false;
};

}  // namespace engine
