#pragma once
// A body the physics step moves: by its velocity, slowed by its drag, kept out of solid
// colliders. The body's pose is its object's transform, so placing the object places the body.
// The town is flat: a body turns about the vertical axis only, and by default keeps its height.
#include "engine/core/component.hpp"

#include <glm/vec3.hpp>

namespace jc {

enum class ForceMode {
    Force,           // newtons: changes velocity by force / mass × step time
    Acceleration,    // units/s²: changes velocity by value × step time
    Impulse,         // changes velocity by value / mass at once
    VelocityChange,  // changes velocity by value at once
};

class Rigidbody final : public Component {
    JC_COMPONENT(Rigidbody)
public:
    glm::vec3 velocity{0.0f};      // world units per second
    float angularVelocity = 0.0f;  // about world up, degrees per second, positive turning +Z toward +X
    // Linear drag: each step the velocity is divided by (1 + drag × step time); 10 stops a cart
    // within about a second, 0 keeps it coasting for ever.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float mass = 1.0f;
    // A kinematic body is out of the simulation: the step neither moves it nor lets anything
    // push it, and its velocities read zero. Its colliders still stop others and fire triggers.
    bool isKinematic = false;
    // Keeps the height the scene gave the body (the carts stay on the road).
    bool freezePositionY = true;

    // Applied at the next physics step; nothing happens to a kinematic body.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    glm::vec3 position() const;
    // World velocity of a point of the body, including its turning.
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

private:
    friend class PhysicsWorld;
    glm::vec3 pendingForce_{0.0f};  // units/s² worth of Force/Acceleration
    glm::vec3 pendingVelocityChange_{0.0f};
    class PhysicsWorld* world_ = nullptr;  // set while registered
};

}  // namespace jc
