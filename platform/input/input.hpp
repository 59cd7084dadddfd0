#pragma once
// On-screen controls: the per-engine control state, its game-code access, the touch pedals and
// stick that feed it, and scripted input.
#include "platform/input/input_controls.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/touch_input.hpp"
#include "platform/input/touch_joystick.hpp"
#include "platform/input/touch_pedal.hpp"
#include "platform/input/vehicle_input.hpp"
