/*
 * Turns anchors, pivot and offsets into rectangles and transforms. Layout places one element in
 * its parent's rect, ChildNode chains that onto the parent's map, and NodeOf recurses from the
 * nearest canvas or the root down to the object. The size, bounds and hit-test queries start from
 * NodeOf and store nothing, so they reflect the current fields but repeat the walk on each call.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

void RectTransform::Layout(const engine::Rect& parentRect, engine::Rect& rect, Transform2D& toParent) const {
    const Vector2 boxMin{parentRect.x + anchorMin.x * parentRect.width,
                         parentRect.y + anchorMin.y * parentRect.height};
    const Vector2 boxMax{parentRect.x + anchorMax.x * parentRect.width,
                         parentRect.y + anchorMax.y * parentRect.height};
    // With a parent rect from x -100 and 200 wide, anchors 0..1, sizeDelta.x -40 and pivot 0.5,
    // the size is 160, the reference point 0 and the local rect starts at -80.
    const Vector2 size = boxMax - boxMin + sizeDelta;
    const Vector2 reference{Mathf::Lerp(boxMin.x, boxMax.x, pivot.x),
                            Mathf::Lerp(boxMin.y, boxMax.y, pivot.y)};
    const Vector3 local = gameObject().GetLocalPosition();
    const Vector2 at = reference + anchoredPosition + Vector2{local.x, local.y};
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vector3 euler = gameObject().GetLocalEulerAngles();
    toParent = Transform2D::FromLocal({at.x, at.y, 0}, euler, gameObject().GetLocalScale());
    toParent.z = 0;
}

UiNode RectTransform::ChildNode(const GameObject& child, const UiNode& parent) {
    if (const auto* c = child.GetComponent<Canvas>()) {
        const Vector2 size = c->Size();
        // A canvas is the root of its own space: an identity map and a rect starting at (0, 0),
        // where laid-out elements have theirs relative to the pivot.
        return {Transform2D{}, {0, 0, size.x, size.y}};
    }
    const auto* rt = child.GetComponent<RectTransform>();
    if (!rt) return parent;
    UiNode node;
    Transform2D toParent;
    rt->Layout(parent.rect, node.rect, toParent);
    node.localToCanvas = parent.localToCanvas * toParent;
    return node;
}

UiNode RectTransform::NodeOf(const GameObject& object) {
    // A canvas ignores what is above it, so the walk up stops there.
    if (object.GetComponent<Canvas>() || !object.parent()) return ChildNode(object, UiNode{});
    // The parent's node comes first, because the child's anchors need its rect and the child's map
    // is multiplied onto its map.
    return ChildNode(object, NodeOf(*object.parent()));
}

Transform2D RectTransform::CanvasToScreenOf(const Canvas* canvas) {
    if (canvas) return canvas->CanvasToScreen();
    Transform2D t;
    // Flips y: canvas y 0 lands on the screen's height, the bottom row, and y equal to the height
    // lands on 0.
    t.d = -1;
    t.ty = float(Screen::height());
    return t;
}

engine::Rect RectTransform::Rect() const {
    return NodeOf(gameObject()).rect;
}

Vector2 RectTransform::Size() const {
    const engine::Rect r = Rect();
    return {r.width, r.height};
}

Transform2D RectTransform::LocalToCanvas() const {
    return NodeOf(gameObject()).localToCanvas;
}

Transform2D RectTransform::LocalToScreen() const {
    // The right-hand map applies first: local to canvas, then canvas to screen.
    return CanvasToScreenOf(canvas()) * LocalToCanvas();
}

engine::Rect RectTransform::CanvasRect() const {
    const UiNode node = NodeOf(gameObject());
    const engine::Rect& r = node.rect;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
    Vector2 lo = node.localToCanvas.Apply(corners[0]), hi = lo;
    // A turned or mirrored rect can have its extremes at any corner, so each one widens the
    // bounds.
    for (const Vector2& c : corners) {
        const Vector2 p = node.localToCanvas.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    return LocalToScreen().Inverse().Apply(screen);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const UiNode node = NodeOf(gameObject());
    const Transform2D toScreen = CanvasToScreenOf(canvas()) * node.localToCanvas;
    // A zero scale makes the determinant 0 and leaves no inverse, so this test must come before
    // Inverse.
    if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-12f)
        return false;  // scaled to nothing
    return node.rect.Contains(toScreen.Inverse().Apply(screen));
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Margins of 20 left and right give sizeDelta.x -40, so a parent 200 wide leaves 160; with
    // pivot 0.5, anchoredPosition.x is 20 - 20 = 0.
    sizeDelta = {-(left + right), -(bottom + top)};
    // The lower-left corner sits at (left, bottom) from the box's: pivot = corner + size * pivot.
    anchoredPosition = {left + sizeDelta.x * pivot.x, bottom + sizeDelta.y * pivot.y};
}

void RectTransform::SetSize(Vector2 size) {
    const auto* p = gameObject().parent();
    engine::Rect parentRect{};
    if (p) parentRect = NodeOf(*p).rect;
    // The stretched part is taken off, since Layout adds it back: anchors 0..1 in a parent 200
    // wide and a wanted 150 store -50. Without a parent the box is 0. The result holds for the
    // parent's present size; a later resize changes stretched elements again.
    const Vector2 box{(anchorMax.x - anchorMin.x) * parentRect.width,
                      (anchorMax.y - anchorMin.y) * parentRect.height};
    sizeDelta = size - box;
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 position, Vector2 size) {
    // Equal anchors make the anchor box empty, so sizeDelta is the full size whatever the parent
    // measures.
    anchorMin = anchorMax = pivot = anchorAndPivot;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace engine
