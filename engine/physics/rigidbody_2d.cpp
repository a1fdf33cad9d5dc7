/*
 * Gathers pushes on a body and turns them into motion once a step. AddForce and AddTorque either
 * change velocity at once or add to force_ and torque_, which Integrate spends on velocity and
 * then clears before moving the object. Enabling registers the body with the current world; Leave
 * undoes it.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_2d.hpp"

namespace engine {
namespace {
constexpr float RAD2DEG = 180.f / Mathf::PI;
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    Leave();
}

float Rigidbody2D::InverseMass() const {
    // The floor keeps the division finite: a mass of 0 counts as 1e-4 and gives about 10000.
    return 1.f / std::max(mass, MIN_MASS);
}
float Rigidbody2D::InverseInertia() const {
    return 1.f / std::max(inertia, MIN_MASS);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic || !simulated) return;
    if (mode == ForceMode2D::Impulse)
        velocity += force * InverseMass();
    else
        force_ += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType != RigidbodyType2D::Dynamic || !simulated) return;
    if (mode == ForceMode2D::Impulse)
        angularVelocity += torque * InverseInertia() * RAD2DEG;
    else
        torque_ += torque;
}

void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    // A paused step keeps gathered forces for the next real one.
    if (!simulated || bodyType == RigidbodyType2D::Static || dt <= 0) return;
    if (bodyType == RigidbodyType2D::Dynamic) {
        // From rest with dt 0.02, default gravity and no force, velocity.y becomes -0.1962 and the
        // same step already moves the body by -0.003924.
        velocity += (gravity * gravityScale + force_ * InverseMass()) * dt;
        angularVelocity += torque_ * InverseInertia() * RAD2DEG * dt;
    }
    // Gathered forces last for one step, so a lasting push must be added again before each.
    force_ = {};
    torque_ = 0;
    GameObject& g = gameObject();
    if (velocity.x != 0 || velocity.y != 0) {
        const Vector3 p = g.GetPosition();
        g.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    }
    if (angularVelocity != 0) {
        // Position moves in world space, but the turn is added to the local z angle.
        Vector3 e = g.GetLocalEulerAngles();
        e.z += angularVelocity * dt;
        g.SetLocalEulerAngles(e);
    }
}

void Rigidbody2D::OnEnable() {
    if (world_) return;
    if (!Physics2D::Exists()) {
        Log::Warning("body on '" + gameObject().name() + "' enabled with no physics world; it will not move");
        return;
    }
    Physics2D::Instance().Add(*this);
}

void Rigidbody2D::OnDisable() {
    Leave();
}
void Rigidbody2D::OnDestroy() {
    Leave();
}

void Rigidbody2D::Leave() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
