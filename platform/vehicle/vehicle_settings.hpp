#pragma once
// How one cart drives. Speeds in world units per second, accelerations in units/s², angles in
// degrees, times in seconds.
#include <nlohmann/json_fwd.hpp>

namespace jc {

struct VehicleSettings {
    float topSpeed = 22.0f;
    float acceleration = 14.0f;  // in first gear; higher gears pull a little less
    float brakeDeceleration = 28.0f;
    float coastDeceleration = 3.0f;  // rolling with no pedal
    float reverseTopSpeed = 7.0f;
    float reverseAcceleration = 9.0f;
    float turnRate = 100.0f;          // degrees per second at full lock, from fullTurnSpeed on
    float fullTurnSpeed = 4.0f;       // below this the turn rate falls to 0 at a standstill
    float turnRateAtTopSpeed = 0.5f;  // share of turnRate left at top speed
    float grip = 14.0f;               // how fast sideways sliding dies (per second)
    float steerSpeed = 6.0f;          // how fast the wheel follows the input (lock per second)
    float shiftDelay = 0.15f;         // no drive while a gear change is under way
    int forwardGears = 4;
    float startupDelay = 1.0f;  // StartEngine(false): from the call to the engine running

    // Reads the settings a cart's data gives; keys left out keep their defaults. A key that is
    // unknown or a value out of range throws std::invalid_argument naming it.
    static VehicleSettings fromJson(const nlohmann::json& data);
};

}  // namespace jc
