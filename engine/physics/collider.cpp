/*
 * Ties a collider's life to the physics world: enabling registers it, disabling or destruction
 * removes it, and setting changes and box lookups go through `world_` only while that is set.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace jc {

Rigidbody* Collider::attachedRigidbody() const {
    // Passes over inactive bodies, so a collider below one can still attach to an active Rigidbody
    // higher up.
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        if (Rigidbody* rb = g->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (world_) return world_->boundsOf(*this);
    return {};
}

void detail::colliderSettingChanged(Collider& collider) {
    if (collider.world_) collider.world_->settingChanged(collider);
}

void Collider::OnEnable() { engine().physics().addCollider(*this); }
void Collider::OnDisable() {
    if (world_) world_->removeCollider(*this);
}
Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

}  // namespace jc
