/*
 * Leaves Call1 showing and hides the other two through a timed call from Update.
 */
#include "game/level/phone_ring2.hpp"

namespace jc {

JC_METHODS(PhoneRing2, JC_METHOD(PhoneRing2, t1))

void PhoneRing2::Start() { Call1->setActive(true); }

void PhoneRing2::Update() { invoke("t1", 0.5f); }

void PhoneRing2::t1() {
    Call3->setActive(false);
    Call2->setActive(false);
}

}  // namespace jc
