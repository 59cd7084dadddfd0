#pragma once
// What a cart is driven with during one physics step.
namespace jc {

struct VehicleInput {
    float throttle = 0.0f;  // 0..1, the race pedal
    float brake = 0.0f;     // 0..1, the brake pedal; held at a standstill it engages reverse
    float steer = 0.0f;     // -1 full left .. 1 full right
};

}  // namespace jc
