/*
 * Collects pushes and answers velocity queries; nothing here moves the body. addForce keeps two
 * sums, one of accelerations and one of velocity changes, and both stay pending here. Enabling
 * registers the body with the engine's physics world, and disabling or destroying it unregisters
 * it while world_ is set.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace jc {

JC_NO_METHODS(Rigidbody)

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    // A mass of zero or less counts as 1e-6, so the divisions below stay finite.
    const float m = std::max(mass, 1e-6f);
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force / m;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / m;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

glm::vec3 Rigidbody::position() const { return transform().position(); }

glm::vec3 Rigidbody::pointVelocity(const glm::vec3& worldPoint) const {
    const glm::vec3 r = worldPoint - position();
    // At 90 degrees per second w is about 1.57, so a point 2 units along +Z gains about 3.14 along
    // +X.
    const float w = glm::radians(angularVelocity);
    // Turning about +Y by positive degrees carries +Z toward +X.
    return velocity + glm::vec3(r.z * w, 0.0f, -r.x * w);
}

void Rigidbody::OnEnable() { engine().physics().addBody(*this); }
void Rigidbody::OnDisable() {
    if (world_) world_->removeBody(*this);
}
Rigidbody::~Rigidbody() {
    if (world_) world_->removeBody(*this);
}

}  // namespace jc
