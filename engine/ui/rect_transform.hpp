#pragma once
// RectTransform: the rectangle of an interface element, laid out inside its parent's rectangle.
//
// The anchor box is the parent rect lerped by anchorMin..anchorMax. The element's size is the anchor box
// size plus sizeDelta; its pivot sits at anchoredPosition from the anchor reference point
// lerp(anchorMin, anchorMax, pivot) of the box. The object's localScale and localEulerAngles.z apply
// about the pivot and compose down the tree; its localPosition (x, y) adds to anchoredPosition, so that
// position tweens move interface elements too. Units are canvas units, y up.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform2d.hpp"

namespace engine {

class Canvas;
class GameObject;

/// An element's place: its local rect (relative to its pivot) and the map from local space to canvas units.
struct UiNode {
    Transform2D localToCanvas;
    Rect rect;
};

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// Fraction of the rect from its lower-left corner that the element turns and scales about.
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    /// The object's RectTransform, added when it has none. The reference lives as long as the object.
    static RectTransform& Of(GameObject& object);

    /// The local rect in canvas units, relative to the pivot (x = -pivot.x * width).
    engine::Rect Rect() const;
    /// Width and height in canvas units, before scale.
    Vector2 Size() const;
    /// Local space to canvas units (origin lower-left of the screen, y up).
    Transform2D LocalToCanvas() const;
    /// Local space to screen pixels (origin top-left, y down).
    Transform2D LocalToScreen() const;
    /// Axis-aligned bounds of the turned and scaled rect, in canvas units.
    engine::Rect CanvasRect() const;
    /// Whether a screen point (pixels, top-left origin) falls inside the turned and scaled rect.
    bool ContainsScreenPoint(Vector2 screen) const;
    /// A screen point in this element's local space.
    Vector2 ScreenToLocalPoint(Vector2 screen) const;
    /// The canvas this element is drawn on, or null; do not keep it past the frame.
    Canvas* canvas() const;

    /// Sets both anchors, keeping sizeDelta and anchoredPosition.
    void SetAnchors(Vector2 min, Vector2 max);
    /// Fills the parent rect, inset by margins in canvas units.
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Sets the size in canvas units whatever the anchors are.
    void SetSize(Vector2 size);
    /// Anchors and pivot at one point of the parent (0..1 each), the pivot at position from it, a fixed size.
    void Place(Vector2 anchorAndPivot, Vector2 position, Vector2 size);

    /// Lays this element out inside parentRect: its local rect and its map to the parent's local space.
    void Layout(const engine::Rect& parentRect, engine::Rect& rect, Transform2D& toParent) const;
    /// The node of any object: a canvas object holds the whole screen; an object without a RectTransform
    /// shares its parent's node.
    static UiNode NodeOf(const GameObject& object);
    /// The node of child given its parent's node (what a tree walk uses).
    static UiNode ChildNode(const GameObject& child, const UiNode& parent);
    /// Canvas units to screen pixels of the canvas (a 1:1 y-flipped map when there is none).
    static Transform2D CanvasToScreenOf(const Canvas* canvas);
};

}  // namespace engine
