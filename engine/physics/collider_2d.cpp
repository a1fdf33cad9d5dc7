/*
 * Ties a collider's time in the physics world to its component callbacks and supplies its shape on
 * request. Enabling registers it with the current world, and every way out goes through Leave.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_2d.hpp"

namespace engine {
namespace {
uint32_t nextColliderId = 1;
}  // namespace

Collider2D::Collider2D() : id_(nextColliderId++) {}

// Normally gone already through OnDisable; this only guards the world against a dead pointer.
Collider2D::~Collider2D() {
    Leave(false);
}

Shape2D Collider2D::GetWorldShape() const {
    return WorldShape(gameObject().LocalToWorld());
}

void Collider2D::OnEnable() {
    if (world_) return;
    if (!Physics2D::Exists()) {
        Log::Warning("collider on '" + gameObject().name() +
                     "' enabled with no physics world; it takes no part");
        return;
    }
    Physics2D::Instance().Add(*this);
}

void Collider2D::OnDisable() {
    Leave(true);
}
void Collider2D::OnDestroy() {
    Leave(true);
}

// Remove clears world_, so whichever of OnDisable, OnDestroy and the destructor comes later does
// nothing.
void Collider2D::Leave(bool report) {
    if (world_) world_->Remove(*this, report);
}

}  // namespace engine
