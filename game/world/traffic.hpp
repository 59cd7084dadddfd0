#pragma once
// A traffic car: drives straight from node to node of its path at `speed`, turning smoothly
// towards where it goes, and comes to rest at the last node. A node counts as reached when the
// squared distance to it is at most ReachDistance (4 means 2 units). The car is moved by its
// transform, not by physics; its collider stops the player's cart like a wall that moves.
// In the level scene TrafficComeBack sets CurrNodeID back to 0 once the car has rested a while,
// which starts the path again.
//
// A car without a path, or on a path without nodes, stays where it is; it logs one warning.
//
// Hooks: Start clears `nega` and `once`; Update drives one frame.
#include "engine/engine.hpp"

namespace jc {

class TrafficPaths;

class Traffic final : public Behaviour {
    JC_COMPONENT(Traffic)
public:
    Ref<TrafficPaths> path;
    float ReachDistance = 1.0f;
    float speed = 5.0f;
    float rot = 10.0f;
    int CurrNodeID = 0;
    bool nega = false;  // past the end of the path: reaching a node no longer advances
    bool once = false;  // the step back to the last node has been made

    void Start() override;
    void Update() override;
    // Heads for the next node (an event's target).
    void ChangeDestNode();

private:
    bool warned_ = false;
};

}  // namespace jc
