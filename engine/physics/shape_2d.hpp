#pragma once
// Shape2D: a collider's shape placed in world space, as a value. Boxes are parallelograms (a box under
// a non-uniformly scaled, turned parent is skewed), given by a centre and two half-extent axes.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

struct Shape2D {
    enum class Kind : uint8_t { Box, Circle };

    /// How far two shapes must overlap, in world units, to count as touching: shapes that only meet
    /// at an edge (neighbouring tiles) are apart, even with the float noise of a 90-degree turn.
    static constexpr float CONTACT_SLOP = 1e-5f;

    Kind kind = Kind::Box;
    Vector2 center{};
    Vector2 halfU{};   // box: centre to the middle of one side
    Vector2 halfV{};   // box: centre to the middle of the adjacent side
    float radius = 0;  // circle

    static Shape2D Box(Vector2 center, Vector2 halfU, Vector2 halfV) {
        return {Kind::Box, center, halfU, halfV, 0};
    }
    static Shape2D Circle(Vector2 center, float radius) { return {Kind::Circle, center, {}, {}, radius}; }

    /// The smallest axis-aligned rectangle holding the shape (x, y is the lower-left corner).
    Rect Bounds() const;
    /// True when the world point lies inside or on the edge.
    bool Contains(Vector2 point) const;
    /// True when the two shapes overlap by more than CONTACT_SLOP.
    static bool Overlap(const Shape2D& a, const Shape2D& b);
};

}  // namespace engine
