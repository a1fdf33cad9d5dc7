#pragma once
// CircleCollider2D: a circle in the object's local space. It stays round under uneven scale: the
// radius grows with the larger of the two world scales.
#include "engine/physics/collider_2d.hpp"

namespace engine {

class CircleCollider2D final : public Collider2D {
  public:
    explicit CircleCollider2D(float circleRadius = 0.5f) : radius(circleRadius) {}

    /// Radius in local units.
    float radius = 0.5f;

    /// The circle under the map.
    Shape2D WorldShape(const Transform2D& localToWorld) const override;
};

}  // namespace engine
