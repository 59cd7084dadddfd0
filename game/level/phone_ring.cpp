/*
 * Swaps the first picture for the second through a timed call that Update schedules.
 */
#include "game/level/phone_ring.hpp"

namespace jc {

JC_METHODS(PhoneRing, JC_METHOD(PhoneRing, t1))

void PhoneRing::Start() { Call1->setActive(true); }

void PhoneRing::Update() { invoke("t1", 0.2f); }

void PhoneRing::t1() {
    Call1->setActive(false);
    Call2->setActive(true);
}

}  // namespace jc
