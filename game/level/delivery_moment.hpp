#pragma once
// What the player sees of a delivery, beside what the delivery trigger does: as the cart pulls
// up at the house the chase camera swings round to the house (standing a little off the line to
// it, so cart, child and door all show) while the jingle plays; the child comes out, and the gift
// is handed over in a burst of light and confetti, when the child reaches the cart or, if the
// walk is long, `handAfter` seconds after the arrival, before the card comes up. The trigger keeps
// its own steps and timings and the win still comes from it; this only watches it.
//
// Hooks: Update follows the trigger every frame (before the camera places itself in LateUpdate).
#include "engine/engine.hpp"

namespace jc {

class TriggerPathComplete;

class DeliveryMoment final : public Behaviour {
    JC_COMPONENT(DeliveryMoment)
public:
    Ref<TriggerPathComplete> Delivery;
    Ref<GameObject> House;         // what the camera turns to
    Ref<GameObject> Gift;          // in the child's hands, shown as it is handed over
    Ref<GameObject> Burst;         // the light and confetti of the handover, shown where the child is
    Array<Ref<GameObject>> Carts;  // by "CartNo"; each one's chase camera is its child "CartCamera"
    float turnSeconds = 1.2f;
    float lookAside = 32.0f;  // degrees off the line from the cart to the house
    float handAfter = 1.0f;

    void Update() override;
    // The gift has been handed over.
    bool handed() const { return handed_; }

private:
    Transform* chaseCamera() const;
    void turnCamera(float secondsIn);
    void handOver();

    bool started_ = false;
    bool handed_ = false;
    float fromYaw_ = 0.0f;  // the camera's yaw on the cart when the cart arrived
    float toYaw_ = 0.0f;
};

}  // namespace jc
