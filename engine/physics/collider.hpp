#pragma once
// The base of the shapes the physics step knows. A collider exists for physics while its
// object is active in the hierarchy and it is enabled. It belongs to the nearest Rigidbody on
// its object or an ancestor; one without a body is static (houses, walls), though moving its
// transform still moves it (traffic, the daily wheel's segments).
//
// A solid collider stops the bodies of others in the ground plane. A trigger stops nothing: when
// another collider comes to overlap it, every active-and-enabled component of the trigger's
// object gets OnTriggerEnter with that collider, once per entry (see PhysicsWorld).
#include "engine/core/component.hpp"
#include "engine/core/written_value.hpp"

#include <glm/vec3.hpp>

namespace jc {

class Collider;
class PhysicsWorld;
class Rigidbody;

namespace detail {
void colliderSettingChanged(Collider& collider);
}  // namespace detail

// One setting of a collider (the trigger flag, the centre, a box's size, a sphere's radius): the
// physics world hears of each assignment, so the next step sees the new shape without looking at
// every collider.
template <class T>
using ColliderSetting = WrittenValue<T, Collider, &detail::colliderSettingChanged>;

// World-space box around a collider.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

class Collider : public Behaviour {
public:
    ColliderSetting<bool> isTrigger{*this, false};
    ColliderSetting<glm::vec3> center{*this, glm::vec3(0.0f)};  // in the object's local frame

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world box as the last physics step saw it (each step refreshes it).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;

protected:
    Collider() = default;

private:
    friend class PhysicsWorld;
    friend void detail::colliderSettingChanged(Collider& collider);
    PhysicsWorld* world_ = nullptr;  // set while registered
    unsigned slot_ = 0;
};

}  // namespace jc
