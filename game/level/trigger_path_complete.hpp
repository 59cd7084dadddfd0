#pragma once
// The delivery at the child's house. When the player's cart drives into this trigger the cart
// is slowed hard (its body's drag goes to 10), the child walks up to it, the jingle plays, and
// the level is declared complete: 2 s after arrival, and again 0.01 s after the child reaches
// the cart (the level controller acts on the first call only). The trigger fires once: it
// switches its own box off.
//
// Hooks: OnTriggerEnter (physics step) starts the delivery; "walkboy" repeats every 0.02 s
// until the child is within 3 units of the cart; "Activate_Panel" is a delayed call.
#include "engine/engine.hpp"

namespace jc {

class TriggerPathComplete final : public Behaviour {
    JC_COMPONENT(TriggerPathComplete)
public:
    static constexpr float kReach = 3.0f;  // the child stops this near the cart
    static constexpr float kDrag = 10.0f;  // the cart's drag once it is at the house

    Ref<Animator> Boy;             // the child's figure; its object walks ("Idle" set while walking)
    Array<Ref<GameObject>> Carts;  // the carts, by "CartNo"

    void OnTriggerEnter(Collider& other) override;
    void walkboy();         // one step of the child's walk to the cart
    void Activate_Panel();  // the level controller's completion
    // The game time the cart drove in, -1 before: the drive ends here, the delivery's pause
    // follows.
    double arrivalTime() const { return arrivedAt_; }
    // How long a drive from `start` took, "16.4 s": up to the arrival at `delivery` when the
    // cart has got there, else up to `now`.
    static std::string drivingTime(const TriggerPathComplete* delivery, double start, double now);

private:
    double arrivedAt_ = -1;
    GameObject& selectedCart() const;
};

}  // namespace jc
