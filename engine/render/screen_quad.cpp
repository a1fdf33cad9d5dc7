#include "engine/render/screen_quad.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Normalize180(float deg) {
    float a = Mathf::Repeat360(deg);
    return a > 180.f ? a - 360.f : a;
}
// Turns that are a hair off a quarter turn come from float trigonometry; exact ones draw sharper.
float SnapQuarter(float deg) {
    const float q = std::round(deg / 90.f) * 90.f;
    return std::fabs(deg - q) < 1e-3f ? q : deg;
}
}  // namespace

ScreenQuad ScreenQuad::Place(const Transform2D& m, const CameraView& view, Vector2 size, Vector2 pivot,
                             bool flipX, bool flipY) {
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    const Vector2 centerLocal{(0.5f - pivot.x) * size.x * fx, (0.5f - pivot.y) * size.y * fy};
    const Vector2 center = view.WorldToScreen(m.Apply(centerLocal));
    const Vector2 ex = m.ApplyVector({size.x * fx, 0});
    const Vector2 ey = m.ApplyVector({0, size.y * fy});
    const float w = ex.Magnitude() * view.pixelsPerUnit, h = ey.Magnitude() * view.pixelsPerUnit;
    const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
    // World angles turn counter-clockwise with y up; on screen, y points down, so the turn is clockwise.
    const float turn = -std::atan2(ex.y, ex.x) / Mathf::Deg2Rad;
    // Two equal ways to draw it: as is, or half a turn more with both flips toggled; take the smaller turn.
    const float a1 = SnapQuarter(Normalize180(turn));
    const float a2 = SnapQuarter(Normalize180(turn + 180.f));
    ScreenQuad q;
    q.dst = {center.x - w / 2, center.y - h / 2, w, h};
    if (std::fabs(a1) <= std::fabs(a2)) {
        q.angleClockwise = a1;
        q.flipY = mirrored;
    } else {
        q.angleClockwise = a2;
        q.flipX = true;
        q.flipY = !mirrored;
    }
    if (q.angleClockwise == 0) q.angleClockwise = 0;  // no negative zero
    return q;
}

Rect ScreenQuad::WorldBounds(const Transform2D& m, Vector2 size, Vector2 pivot, bool flipX, bool flipY) {
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    const float x0 = -pivot.x * size.x * fx, x1 = (1 - pivot.x) * size.x * fx;
    const float y0 = -pivot.y * size.y * fy, y1 = (1 - pivot.y) * size.y * fy;
    const Vector2 corners[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
