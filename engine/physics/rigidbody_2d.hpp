#pragma once
// Rigidbody2D: moves its object each physics step. Bodies do not push each other: there is no
// collision response between solid colliders, only trigger contacts (the game needs nothing more).
//
// Dynamic bodies integrate gravity, forces and velocity (semi-implicit Euler: velocity first, then
// position); kinematic bodies move by their velocity alone and ignore gravity and forces; static bodies
// never move. A body moves while it is enabled, its object is active and `simulated` is set.
#include <cstddef>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D {
    Force,    // spread over the next step: velocity changes by force / mass * dt
    Impulse,  // at once: velocity changes by impulse / mass
};

class Rigidbody2D final : public Component {
  public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic) : bodyType(type) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// World units per second.
    Vector2 velocity{};
    /// Degrees per second, counter-clockwise.
    float angularVelocity = 0;
    /// Multiplies the world's gravity (dynamic bodies only).
    float gravityScale = 1;
    /// Kilograms; values below MIN_MASS count as MIN_MASS.
    float mass = 1;
    /// Rotational inertia, kg m^2: a torque of 1 N m over 1 s turns a body of inertia 1 by 1 rad/s.
    float inertia = 1;
    /// Off: the body stays where it is, keeps its velocity and ignores forces.
    bool simulated = true;

    static constexpr float MIN_MASS = 1e-4f;

    /// Pushes a dynamic, simulated body (force in newtons or impulse in N s); other bodies ignore it.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Turns a dynamic, simulated body (torque in N m or angular impulse in N m s, counter-clockwise).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Advances the body by dt seconds under the given gravity (called by Physics2D::Step).
    void Integrate(float dt, Vector2 gravity);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Physics2D;
    void Leave();
    float InverseMass() const;
    float InverseInertia() const;

    Vector2 force_{};  // forces gathered since the last step
    float torque_ = 0;
    Physics2D* world_ = nullptr;
    size_t worldIndex_ = 0;
};

}  // namespace engine
