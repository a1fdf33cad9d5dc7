/*
 * Turns one pointer position and its down, held and up states into button presses, receiver events
 * and clicks. Each frame ProcessPointer raycasts the canvases once and hands the hit to
 * BeginPress, MovePress or EndPress. BeginPress stores two independent targets: press_, the object
 * that gets down, up and click, and dragReceiver_, which may sit further up the hierarchy.
 * MovePress turns movement into a drag and can cancel the press in favour of the drag. Event
 * handlers run in the middle of these steps, so state is held in Refs and read again after
 * raising.
 */
#include "engine/ui/event_system.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_renderer.hpp"

namespace engine {
namespace {

Ref<EventSystem>& Current() {
    static Ref<EventSystem> current;
    return current;
}

// Tests in the element's own space, so a turned or scaled rect is matched exactly. An element
// scaled to zero on an axis has determinant 0 and no inverse, so it counts as not hit.
bool Hits(const UiNode& node, const Transform2D& canvasToScreen, Vector2 screen) {
    const Transform2D toScreen = canvasToScreen * node.localToCanvas;
    if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-12f) return false;
    return node.rect.Contains(toScreen.Inverse().Apply(screen));
}

// Walks in reverse drawing order: children (last first) before the object they cover.
Graphic* RaycastTree(const GameObject& object, const UiNode& node, const Transform2D& canvasToScreen,
                     Vector2 screen, bool isCanvasRoot) {
    if (!object.activeInHierarchy()) return nullptr;
    // A nested canvas is not walked as part of its parent, because RaycastTopmost goes through the
    // canvases one by one in draw order.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return nullptr;
    // Starting from a default state is enough here: a blocked ancestor within this canvas has
    // already ended the walk before its children were reached.
    if (!CanvasGroup::Apply(object, {}).blocksRaycasts) return nullptr;
    // A press outside a mask reaches nothing inside it.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled() &&
                                                                 !RectMask::ScreenRect(node, canvasToScreen).Contains(screen))
        return nullptr;
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit =
                RaycastTree(**it, RectTransform::ChildNode(**it, node), canvasToScreen, screen, false))
            return hit;
    const auto& components = object.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->get());
        if (graphic && graphic->enabled() && graphic->raycastTarget && Hits(node, canvasToScreen, screen))
            return graphic;
    }
    return nullptr;
}

// Interactability is not checked here but in MovePress, when the drag would begin. The canvas
// object itself is still tried, since the loop breaks only after its receivers were looked at.
PointerReceiver* DragReceiverOf(const Graphic& hit) {
    for (const GameObject* o = &hit.gameObject(); o; o = o->parent()) {
        for (PointerReceiver* r : o->GetComponents<PointerReceiver>())
            if (r->enabled() && r->receivesDrag) return r;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// The nearest receiver at or above hit that wants the press for itself just now, or null.
PointerReceiver* PressTakerOf(const Graphic& hit) {
    for (const GameObject* o = &hit.gameObject(); o; o = o->parent()) {
        // The callback is tested for being set before it is called at the end, and it is asked
        // anew on each press.
        for (PointerReceiver* r : o->GetComponents<PointerReceiver>())
            if (r->enabled() && r->takesPressesInside && r->IsInteractable() && r->takesPressesInside())
                return r;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

template <typename T>
T* EnabledComponent(const GameObject& object) {
    for (T* t : object.GetComponents<T>())
        if (t->enabled()) return t;
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    if (Current())
        Log::Warning("a second EventSystem was made; the first one keeps the pointer");
    else
        Current() = this;
}

EventSystem* EventSystem::Instance() {
    return Current().Get();
}

void EventSystem::Draw(Renderer& renderer) {
    UiRenderer::Draw(renderer);
}

Graphic* EventSystem::RaycastTopmost(Vector2 screen) const {
    const std::vector<Canvas*> canvases = Canvas::ActiveInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const GameObject& root = (*it)->gameObject();
        // The walk starts at the canvas object, so groups on the parents of a nested canvas have
        // to be checked separately.
        if (root.parent() && !CanvasGroup::At(*root.parent()).blocksRaycasts) continue;
        if (Graphic* hit = RaycastTree(root, RectTransform::ChildNode(root, UiNode{}),
                                       (*it)->CanvasToScreen(), screen, true))
            return hit;
    }
    return nullptr;
}

GameObject* EventSystem::PressTargetOf(const Graphic& hit) {
    for (GameObject* o = &hit.gameObject(); o; o = o->parent()) {
        // Interactable is not asked for, so a disabled-looking button still takes the press
        // instead of letting it through to a parent.
        if (EnabledComponent<Button>(*o) || EnabledComponent<PointerReceiver>(*o)) return o;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

void EventSystem::ProcessPointer() {
    const Vector2 position = Input::PointerPosition();
    // A press that ended last frame no longer counts for IsPointerOverUI.
    if (!Input::GetPointer() && !Input::GetPointerUp()) pressOnUI_ = false;
    const Graphic* hover = RaycastTopmost(position);
    overUI_ = hover != nullptr;
    if (Input::GetPointerDown())
        BeginPress(position, hover);
    else if (Input::GetPointer())
        MovePress(position, hover);
    // Not an else branch: a down and an up within the same frame run BeginPress and then EndPress,
    // so a very quick tap still clicks.
    if (Input::GetPointerUp()) EndPress(position, hover);
}

void EventSystem::BeginPress(Vector2 position, const Graphic* hit) {
    CancelPress(position);  // a press whose release never came
    dragReceiver_ = nullptr;
    dragging_ = false;
    pressPosition_ = lastDragPosition_ = position;
    pressOnUI_ = hit != nullptr;
    if (!hit) return;
    dragReceiver_ = DragReceiverOf(*hit);
    GameObject* target = PressTargetOf(*hit);
    // A taker replaces the nearer target, so a button under the pointer gets no press at all.
    if (PointerReceiver* taker = PressTakerOf(*hit)) target = &taker->gameObject();
    press_ = target;
    if (!target) return;
    if (Button* b = EnabledComponent<Button>(*target); b && b->IsInteractable()) b->pressed_ = true;
    if (PointerReceiver* r = EnabledComponent<PointerReceiver>(*target); r && r->IsInteractable())
        r->onPointerDown.Raise(position);
}

void EventSystem::MovePress(Vector2 position, const Graphic* hover) {
    PointerReceiver* drag = dragReceiver_.Get();
    // Distance is measured from the press point, not from the last frame, so slow movement adds
    // up. With a threshold of 10, moving from (0, 0) to (6, 8) is exactly 10 and starts the drag.
    if (drag && !dragging_ && Vector2::Distance(position, pressPosition_) >= dragThreshold &&
        drag->IsInteractable()) {
        dragging_ = true;
        // A drag owned by a receiver further up takes the pointer from the button that was pressed.
        if (press_.Get() != &drag->gameObject()) CancelPress(position);
        drag->onBeginDrag.Raise(position);
    }
    // Read again because the handlers just raised may have ended the receiver.
    drag = dragReceiver_.Get();
    if (dragging_ && drag && !(position == lastDragPosition_)) {
        // lastDragPosition_ still holds the press point on the first drag event, so that delta
        // includes the distance spent reaching the threshold and the content does not lag behind.
        const Vector2 delta = position - lastDragPosition_;
        lastDragPosition_ = position;
        drag->onDrag.Raise(position, delta);
    }
    // The pressed look goes off when the pointer slides away from the target and comes back when
    // it returns.
    if (GameObject* target = press_.Get())
        if (Button* b = EnabledComponent<Button>(*target))
            b->pressed_ = b->IsInteractable() && hover && PressTargetOf(*hover) == target;
}

void EventSystem::EndPress(Vector2 position, const Graphic* hover) {
    if (GameObject* target = press_.Get()) {
        // Cleared before handlers run, so a handler that leads back here finds no press to end
        // twice.
        press_ = nullptr;
        const Ref<GameObject> keep = target;
        // Worked out before the handlers below, which may change the hierarchy that hover belongs
        // to.
        const bool over = hover && PressTargetOf(*hover) == target;
        Ref<Button> button = EnabledComponent<Button>(*target);
        if (button) button->pressed_ = false;
        // The up event goes out even if the receiver stopped being interactable since the down;
        // only the click needs it to be interactable still.
        if (PointerReceiver* r = EnabledComponent<PointerReceiver>(*target); r && r->isActiveAndEnabled()) {
            const Ref<PointerReceiver> receiver = r;
            r->onPointerUp.Raise(position);
            if (over && receiver && receiver->IsInteractable()) receiver->onPointerClick.Raise(position);
        }
        if (over && keep && button) button->Click();
    }
    // Runs even when press_ is empty, as it is after a drag took over the press. That drag gets
    // its end event but no click.
    if (PointerReceiver* drag = dragReceiver_.Get(); drag && dragging_) drag->onEndDrag.Raise(position);
    dragReceiver_ = nullptr;
    dragging_ = false;
}

// Ends the press with an up event and no click. The drag state is left alone, so MovePress can
// call this while starting a drag.
void EventSystem::CancelPress(Vector2 position) {
    GameObject* target = press_.Get();
    press_ = nullptr;
    if (!target) return;
    if (Button* b = EnabledComponent<Button>(*target)) b->pressed_ = false;
    if (PointerReceiver* r = EnabledComponent<PointerReceiver>(*target); r && r->isActiveAndEnabled())
        r->onPointerUp.Raise(position);
}

}  // namespace engine
