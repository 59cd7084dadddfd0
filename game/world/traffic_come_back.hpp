#pragma once
// Keeps the town's traffic going for as long as a level lasts. A traffic car drives its path once
// and pulls over at the last node, off the road on the verge; after it has stood there for
// `restSeconds` it leaves and comes back at the path's first node, heading for the second, and
// drives the path again. It only goes while the player's cart is at least `unseenDistance` away
// from both places (no car vanishes or appears before the player's eyes or on top of the cart),
// and only when no other car is within `clearance` of the first node. Until then it waits on the
// verge, where it is in nobody's way.
//
// Put it on the object that holds the traffic cars; it handles every car listed in `cars`.
// Hooks: Update, once a frame, after the cars have moved or not (the order does not matter: a
// car that comes back this frame drives on from the next).
#include "engine/engine.hpp"

#include <vector>

namespace jc {

class Traffic;

class TrafficComeBack final : public Behaviour {
    JC_COMPONENT(TrafficComeBack)
public:
    Array<Ref<Traffic>> cars;
    float restSeconds = 3.0f;      // game seconds at the last node before it leaves
    float unseenDistance = 60.0f;  // units from the player's cart to where it leaves and comes back
    float clearance = 9.0f;        // units from the first node to the nearest other car

    void Update() override;

private:
    bool clearOfOthers(const Traffic& car, const glm::vec3& at) const;
    std::vector<float> rested_;  // per car: seconds at the last node so far
};

}  // namespace jc
