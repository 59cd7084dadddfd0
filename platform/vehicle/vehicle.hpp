#pragma once
// The carts' driving: the controller, its per-cart settings and the input sources it reads.
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_input_source.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
