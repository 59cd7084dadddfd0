#pragma once
// Something other than the on-screen controls that drives a cart (the autopilot). A component
// implementing it hands itself to VehicleController::setInputSource; while it is active and
// enabled the cart reads its input from it instead of the pedals.
#include "platform/input/vehicle_input.hpp"

namespace jc {

class VehicleController;

class VehicleInputSource {
public:
    // The input for the cart's next physics step. Called at least once per step and once per
    // frame; it should only read state.
    virtual VehicleInput vehicleInput(const VehicleController& vehicle) const = 0;

protected:
    ~VehicleInputSource() = default;
};

}  // namespace jc
