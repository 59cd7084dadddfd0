#pragma once
// A checkpoint of a chain: when the player's cart drives into it, the chain moves on to its
// next checkpoint, or finishes after the last one. It acts on the chain's current position, which
// is this checkpoint in play, since only the current one is shown.
#include "engine/engine.hpp"

namespace jc {

class PointCollission final : public Behaviour {
    JC_COMPONENT(PointCollission)
public:
    int index = 0;  // a working copy of the chain's cursor, taken on each entry

    // A collider entered the checkpoint's trigger volume.
    void OnTriggerEnter(Collider& other) override;
    // An object entered the checkpoint; only the one tagged "Player" moves the chain on.
    void enteredBy(GameObject& other);
};

}  // namespace jc
