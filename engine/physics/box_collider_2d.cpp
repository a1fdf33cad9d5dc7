/*
 * Maps a box's centre and half-sides into the world; a negative size counts as its absolute value.
 */
#include "engine/physics/box_collider_2d.hpp"

#include <cmath>

namespace engine {

Shape2D BoxCollider2D::WorldShape(const Transform2D& m) const {
    const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    return Shape2D::Box(m.Apply(offset), m.ApplyVector({hx, 0}), m.ApplyVector({0, hy}));
}

}  // namespace engine
