#pragma once
// The motor's sound of a cart: keeps the cart's AudioSource playing while its engine runs, with
// the pitch following the speed (1 at a standstill, one more for every kSpeedPerPitch units per
// second), which the sound output turns into a hum that rises as the cart speeds up. Silent
// while the engine is stopped (the cart frozen for the call, the pause, the level's end).
#include "engine/core/component.hpp"

namespace jc {

class EngineSound final : public Behaviour {
    JC_COMPONENT(EngineSound)
public:
    static constexpr float kSpeedPerPitch = 30.0f;

    // Every frame: follows the VehicleController and drives the AudioSource on the same object.
    void Update() override;
};

}  // namespace jc
