/*
 * Times a camera swing and a gift handover from the arrival time the delivery trigger reports;
 * until that time is zero or more, Update does nothing. After it, each frame turns the camera
 * first and then tests for the handover, which happens once.
 */
#include "game/level/delivery_moment.hpp"

#include "game/level/trigger_path_complete.hpp"
#include "game/state/save_keys.hpp"

#include <algorithm>
#include <cmath>

namespace jc {

JC_NO_METHODS(DeliveryMoment)

Transform* DeliveryMoment::chaseCamera() const {
    const int cart = engine().store().getInt(keys::kCartNo);
    // The cart number comes from the store, so it is checked against the array before use.
    if (cart < 0 || cart >= Carts.size() || !Carts[cart]) return nullptr;
    for (const auto& child : Carts[cart]->children())
        if (child->name == "CartCamera") return &child->transform();
    return nullptr;
}

void DeliveryMoment::Update() {
    if (!Delivery || Delivery->arrivalTime() < 0.0) return;
    const float secondsIn = static_cast<float>(Time::time() - Delivery->arrivalTime());
    turnCamera(secondsIn);
    if (handed_) return;
    // The child has got to the cart when its walk is over (its "Idle" let go after the arrival).
    const bool childThere = Delivery->Boy && !Delivery->Boy->getBool("Idle");
    if (childThere || secondsIn >= handAfter) handOver();
}

void DeliveryMoment::turnCamera(float secondsIn) {
    Transform* camera = chaseCamera();
    if (!camera || !House || !camera->parent()) return;
    const Transform& cart = *camera->parent();
    if (!started_) {
        // Both yaws are fixed on the first turning frame, so the easing runs between steady ends.
        started_ = true;
        const glm::vec3 to = House->transform().position() - cart.position();
        const float worldYaw = std::atan2(to.x, to.z) * 57.2957795f;
        // The camera's yaw is local to the cart, so the cart's own yaw is taken off: house at 90,
        // cart at 60 and 32 aside give a target of -2.
        fromYaw_ = camera->localEulerAngles().y;
        // On the cart's side away from the house, so the camera looks past the cart at it.
        toYaw_ = fromYaw_ + deltaAngle(fromYaw_, worldYaw - cart.eulerAngles().y - lookAside);
    }
    const float share = std::clamp(secondsIn / std::max(turnSeconds, 0.01f), 0.0f, 1.0f);
    // Smoothstep, slow at both ends: a share of 0.25 eases to about 0.16.
    const float eased = share * share * (3.0f - 2.0f * share);
    glm::vec3 angles = camera->localEulerAngles();
    angles.y = fromYaw_ + (toYaw_ - fromYaw_) * eased;
    camera->setLocalEulerAngles(angles);
}

void DeliveryMoment::handOver() {
    handed_ = true;
    if (Gift) Gift->setActive(true);
    if (Burst && Delivery && Delivery->Boy) {
        Burst->transform().setPosition(Delivery->Boy->transform().position());
        Burst->setActive(true);
    }
}

}  // namespace jc
