/*
 * Maps a circle into the world; a negative radius counts as its absolute value.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Shape2D CircleCollider2D::WorldShape(const Transform2D& m) const {
    const Vector2 s = m.Scale();
    return Shape2D::Circle(m.Apply(offset), std::fabs(radius) * std::max(s.x, s.y));
}

}  // namespace engine
