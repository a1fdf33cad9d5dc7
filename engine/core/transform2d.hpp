#pragma once
// A 2D affine map with a depth: what a scene object's transform amounts to in world space.
#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

struct Transform2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;

    /// Translation, then rotation about z (degrees, counter-clockwise), then scale. Turning about x
    /// or y by 180 degrees mirrors the object, as seen by an orthographic camera.
    static Transform2D FromLocal(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
        const float sx = scale.x * std::cos(eulerDegrees.y * Mathf::Deg2Rad);
        const float sy = scale.y * std::cos(eulerDegrees.x * Mathf::Deg2Rad);
        const float r = eulerDegrees.z * Mathf::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, position.x, position.y, position.z};
    }
    Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, z + o.z};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Transform2D Inverse() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -z};
    }
    /// Lengths of the mapped unit axes (always positive).
    Vector2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    /// Angle of the mapped x axis, degrees.
    float RotationDegrees() const { return std::atan2(b, a) / Mathf::Deg2Rad; }
    bool Mirrored() const { return a * d - b * c < 0; }
};

}  // namespace engine
