/*
 * Tests circles and boxes for overlap, and points for containment. A box is a centre plus two
 * half-side vectors, so turned and skewed boxes take the same form. Overlap picks a test by the
 * two kinds, passing the circle first, and each test compares penetration depth with CONTACT_SLOP,
 * so a shallower overlap counts as apart.
 */
#include "engine/physics/shape_2d.hpp"

#include <cmath>

namespace engine {
namespace {
constexpr Vector2 Perp(Vector2 v) {
    return {-v.y, v.x};
}

float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = Vector2::Dot(ab, ab);
    // The clamp below keeps the nearest point on the segment. For p (3, 4) and a segment from (0,
    // 0) to (2, 0), t is 1.5, becomes 1, and the result is 1 + 16 = 17.
    float t = len2 > 0 ? Vector2::Dot(p - a, ab) / len2 : 0.f;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const Vector2 d = p - (a + ab * t);
    return Vector2::Dot(d, d);
}

// Half the length of the box's shadow on the unit axis n.
float ProjectedRadius(const Shape2D& box, Vector2 n) {
    return std::fabs(Vector2::Dot(box.halfU, n)) + std::fabs(Vector2::Dot(box.halfV, n));
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
    // The normals of the sides are the axes to try: if the shadows on one of them do not overlap,
    // the boxes are apart.
    const Vector2 axes[4] = {Perp(a.halfU), Perp(a.halfV), Perp(b.halfU), Perp(b.halfV)};
    const Vector2 between = b.center - a.center;
    bool anyAxis = false;
    for (Vector2 axis : axes) {
        const float len = axis.Magnitude();
        if (len <= 0) continue;  // a flat box has one side only
        anyAxis = true;
        const Vector2 n = axis / len;
        const float depth =
            ProjectedRadius(a, n) + ProjectedRadius(b, n) - std::fabs(Vector2::Dot(between, n));
        if (depth <= Shape2D::CONTACT_SLOP) return false;
    }
    // False when both boxes have shrunk to points.
    return anyAxis;
}

// A rectangle (the usual case): clamp the centre into the box's own frame.
bool CircleRectangle(const Shape2D& circle, const Shape2D& box, float uu, float vv) {
    const float r = circle.radius, slop = Shape2D::CONTACT_SLOP;
    const Vector2 d = circle.center - box.center;
    // s and t measure the centre in half-sides, with 1 on the edge. For halfU (2, 0) and d (3, 0),
    // s is 1.5, clamps to 1 and leaves a gap of 1.
    const float s = Vector2::Dot(d, box.halfU) / uu, t = Vector2::Dot(d, box.halfV) / vv;
    if (std::fabs(s) < 1 && std::fabs(t) < 1) {  // centre inside: depth is r plus the way to the nearest side
        if (r > slop) return true;
        const float toEdge =
            std::fmin((1 - std::fabs(s)) * std::sqrt(uu), (1 - std::fabs(t)) * std::sqrt(vv));
        return r + toEdge > slop;
    }
    // Without this return, squaring a negative r - slop below could report a contact.
    if (r <= slop) return false;
    const float cs = s < -1 ? -1 : (s > 1 ? 1 : s), ct = t < -1 ? -1 : (t > 1 ? 1 : t);
    const Vector2 gap = d - box.halfU * cs - box.halfV * ct;
    return Vector2::Dot(gap, gap) < (r - slop) * (r - slop);
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    const Vector2 c = box.center, u = box.halfU, v = box.halfV;
    const float uu = Vector2::Dot(u, u), vv = Vector2::Dot(v, v), uv = Vector2::Dot(u, v);
    // The limit is relative to the side lengths, so box size does not affect it. Flat boxes take
    // the path below, which avoids dividing by zero.
    if (uu > 0 && vv > 0 && uv * uv <= 1e-10f * uu * vv) return CircleRectangle(circle, box, uu, vv);
    // A skewed box: the nearest point lies on one of the four sides.
    const Vector2 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    float best = SegmentDistanceSquared(circle.center, corners[3], corners[0]);
    for (int i = 0; i < 3; ++i)
        best = std::fmin(best, SegmentDistanceSquared(circle.center, corners[i], corners[i + 1]));
    const float toEdge = std::sqrt(best);
    const float depth = box.Contains(circle.center) ? circle.radius + toEdge : circle.radius - toEdge;
    return depth > Shape2D::CONTACT_SLOP;
}
}  // namespace

Rect Shape2D::Bounds() const {
    if (kind == Kind::Circle) return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    // For halfU (3, 1) and halfV (-1, 3) both extents are 4.
    const float ex = std::fabs(halfU.x) + std::fabs(halfV.x);
    const float ey = std::fabs(halfU.y) + std::fabs(halfV.y);
    return {center.x - ex, center.y - ey, 2 * ex, 2 * ey};
}

bool Shape2D::Contains(Vector2 point) const {
    const Vector2 d = point - center;
    if (kind == Kind::Circle) return Vector2::Dot(d, d) <= radius * radius;
    // Solve d = s * halfU + t * halfV; inside when both coordinates lie in [-1, 1].
    const float det = halfU.x * halfV.y - halfU.y * halfV.x;
    // A flat box has no area and contains no point.
    if (det == 0) return false;
    const float s = (d.x * halfV.y - d.y * halfV.x) / det;
    const float t = (halfU.x * d.y - halfU.y * d.x) / det;
    constexpr float EDGE = 1 + 1e-6f;
    return std::fabs(s) <= EDGE && std::fabs(t) <= EDGE;
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const Vector2 d = b.center - a.center;
        return a.radius + b.radius - d.Magnitude() > CONTACT_SLOP;
    }
    if (a.kind == Kind::Circle) return CircleBox(a, b);
    if (b.kind == Kind::Circle) return CircleBox(b, a);
    return BoxBox(a, b);
}

}  // namespace engine
