#pragma once
// Collider2D: the area of an object that takes part in trigger contacts and point queries. Its world
// shape follows the object's transform (position, turn about z, lossy scale, mirroring) and is
// computed when asked, so it is never stale.
//
// A collider takes part while it is enabled and its object is active in the hierarchy: it joins the
// physics world on OnEnable and leaves on OnDisable / OnDestroy. Leaving while in contact ends those
// contacts at once (see Physics2D for who hears the end report).
#include <cstddef>
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform2d.hpp"
#include "engine/physics/shape_2d.hpp"

namespace engine {

class Physics2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    /// A trigger reports contacts; two colliders that are both solid never do.
    bool isTrigger = false;
    /// Centre of the shape in the object's local space.
    Vector2 offset{};

    /// The shape in world space under the object's current transform.
    Shape2D GetWorldShape() const;
    /// The world-space axis-aligned bounds of the shape now.
    Rect bounds() const { return GetWorldShape().Bounds(); }
    /// True when the world point lies inside or on the edge of the shape now.
    bool OverlapPoint(Vector2 world) const { return GetWorldShape().Contains(world); }
    /// Rank among colliders by creation; later ones lie on top when depths tie.
    uint32_t creationId() const { return id_; }
    /// The shape under a given local-to-world map (the world passes the map it already has).
    virtual Shape2D WorldShape(const Transform2D& localToWorld) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  protected:
    Collider2D();

  private:
    friend class Physics2D;
    void Leave(bool report);

    Physics2D* world_ = nullptr;  // set while registered; the world clears it when it goes first
    size_t worldIndex_ = 0;
    uint32_t id_;
};

}  // namespace engine
