#pragma once
// Game-code access to the running engine's on-screen controls, as the walking figure reads its
// joystick: TouchInput::axis("HControls", "Vertical").
#include "platform/input/input_controls.hpp"

#include <string_view>

namespace jc {

struct TouchInput {
    // The controls of the running engine (ScriptError when none runs).
    static InputControls& controls();
    // The axis value of a named on-screen controller, -1..1; 0 when it is not there.
    static float axis(std::string_view controller, std::string_view axisName);
    static bool held(Pedal pedal);
};

}  // namespace jc
