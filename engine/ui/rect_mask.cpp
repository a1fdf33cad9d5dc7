/*
 * Computes the boxes for clipping: ScreenRect bounds one element on screen, and Intersect cuts one
 * box by another.
 */
#include "engine/ui/rect_mask.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"

namespace engine {

Rect RectMask::ScreenRect(const UiNode& node, const Transform2D& canvasToScreen) {
    const Transform2D toScreen = canvasToScreen * node.localToCanvas;
    const Rect& r = node.rect;
    const Vector2 corners[4] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.width, r.y}),
                                toScreen.Apply({r.x, r.y + r.height}),
                                toScreen.Apply({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    // The y flip swaps top and bottom and a turn can make any corner the outermost, so all four
    // are compared.
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectMask::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes spanning x 0..100 and 150..250 give x0 150 and x1 100; the clamp turns -50 into width
    // 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
