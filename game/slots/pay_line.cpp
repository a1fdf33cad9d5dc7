/*
 * Draws the polyline as one rotated rectangle per segment, in two passes over the same points.
 * Positions go through the full transform to the screen, while the stroke width is scaled by the
 * canvas factor alone.
 */
#include "game/slots/pay_line.hpp"

#include <cmath>

namespace game {
using namespace engine;

void PayLine::Draw(Renderer& renderer, const UiDrawContext& context) {
    const Color tint = MultiplyColors(color, context.tint);
    if (tint.a <= 0.01f || points.size() < 2) return;
    const Transform2D toScreen = context.canvasToScreen * context.localToCanvas;
    const float width = thickness * context.scaleFactor;
    const Color edge{0.05f, 0.03f, 0.12f, tint.a * 0.8f};
    // The dark edge under every segment first, then the colour, so joints stay clean.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector2 p = toScreen.Apply(points[i]);
            const Vector2 q = toScreen.Apply(points[i + 1]);
            const float dx = q.x - p.x, dy = q.y - p.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // Coinciding points have no direction to turn the rectangle to.
            if (length <= 0) continue;
            const float w = pass == 0 ? width * 1.6f : width;
            const float along = length + w;  // overlap at the joints
            // Laid out flat around the segment's midpoint, then turned by its angle, converted
            // from radians to degrees.
            const Rect dst{(p.x + q.x) / 2 - along / 2, (p.y + q.y) / 2 - w / 2, along, w};
            renderer.FillRect(dst, pass == 0 ? edge : tint, std::atan2(dy, dx) / Mathf::Deg2Rad);
        }
}

}  // namespace game
