#pragma once
// BoxCollider2D: a rectangle of the given size in the object's local space, turned and scaled with it.
#include "engine/physics/collider_2d.hpp"

namespace engine {

class BoxCollider2D final : public Collider2D {
  public:
    explicit BoxCollider2D(Vector2 boxSize = {1, 1}) : size(boxSize) {}

    /// Width and height in local units.
    Vector2 size{1, 1};

    /// The box under the map: a parallelogram when a parent scales unevenly after a turn.
    Shape2D WorldShape(const Transform2D& localToWorld) const override;
};

}  // namespace engine
