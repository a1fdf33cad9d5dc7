/*
 * Maps an element's local rect to screen pixels and issues the draw call for it. The size comes
 * from the combined transform, while turn and mirroring are read from the local-to-canvas part
 * alone.
 */
#include "engine/ui/graphic.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Vector2 Graphic::ScreenSizeOf(const UiDrawContext& context, const Rect& local) {
    const Transform2D m = context.canvasToScreen * context.localToCanvas;
    const Vector2 axes = m.Scale();
    return {std::fabs(local.width) * axes.x, std::fabs(local.height) * axes.y};
}

void Graphic::DrawLocalRect(Renderer& renderer, const UiDrawContext& context, const Rect& local,
                            TextureId texture, const Rect* src, Color color, bool snap) {
    if (color.a <= 0 || local.width <= 0 || local.height <= 0) return;
    const Transform2D toScreen = context.canvasToScreen * context.localToCanvas;
    const Vector2 size = ScreenSizeOf(context, local);
    if (size.x <= 0 || size.y <= 0) return;
    const Vector2 centre = toScreen.Apply(local.Center());
    // The angle is read off the local y axis in canvas space, so that a mirrored element comes out as a
    // flip rather than a half turn. Counter-clockwise in y-up canvas space is clockwise-negative on screen.
    const Transform2D& l = context.localToCanvas;
    // (c, d) is where the local y axis points. Turned a quarter counter-clockwise it is (-1, 0),
    // so atan2(1, 0) gives 90 degrees.
    const float ccw = std::atan2(-l.c, l.d) / Mathf::Deg2Rad;
    const bool mirrored = l.Mirrored();
    DrawParams params;
    params.dst = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    params.src = src;
    params.angleClockwise = ccw == 0 ? 0.f : -ccw;
    params.flipX = mirrored;
    if (snap && params.angleClockwise == 0) {
        // Edges are rounded, not the width, so neighbours sharing an edge agree on it. A left edge
        // of 10.4 with width 5.2 becomes 10 to 16, and a part starting at 15.6 also starts at 16.
        // A rect that rounds to no pixels is skipped.
        const float x0 = std::round(params.dst.x), y0 = std::round(params.dst.y);
        const float x1 = std::round(params.dst.x + params.dst.width), y1 = std::round(params.dst.y + params.dst.height);
        if (x1 <= x0 || y1 <= y0) return;
        params.dst = {x0, y0, x1 - x0, y1 - y0};
    }
    params.tint = color;
    if (texture) {
        renderer.DrawTexture(texture, params);
    } else {
        renderer.FillRect(params.dst, color, params.angleClockwise);
    }
}

}  // namespace engine
