#pragma once
// RectMask: clips an interface element's subtree to the element's own rectangle. Nothing of its
// children is drawn outside it, and no press outside it reaches them: a list scrolled under a bar
// neither shows through the bar nor takes its taps. Masks nest (the inner one is cut by the outer).
// The clip is the axis-aligned screen box of the rectangle, so a turned mask clips to its bounds.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform2d.hpp"

namespace engine {

struct UiNode;

class RectMask : public Component {
  public:
    /// The screen box (pixels, top-left origin) of an element's rect placed by node on a canvas.
    static Rect ScreenRect(const UiNode& node, const Transform2D& canvasToScreen);
    /// The part of two screen boxes they share (zero size when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
