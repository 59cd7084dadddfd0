#pragma once
// Santa on foot, walked with the on-screen joystick "HControls": its vertical axis moves him
// along his own heading, its horizontal axis turns him. Neither is scaled by the frame time, so
// he walks and turns by so much per frame; pitch and roll are put back to 0 every frame. The
// walking round's stops switch this component off while a stop plays out.
//
// Hooks: Start creates the saved key "TYPE" (1) when it is missing; Update walks, then turns.
#include "engine/engine.hpp"

namespace jc {

class SantaControl final : public Behaviour {
    JC_COMPONENT(SantaControl)
public:
    float SantaSpeed = 0.1f;  // world units a frame at full stick
    float SantaRot = 2.0f;    // degrees a frame at full stick

    void Start() override;
    void Update() override;
};

// Creates the saved key "TYPE" with 1 when it is missing (Santa's and the reindeer's start).
void ensureTypeKey();

}  // namespace jc
