/*
 * Writes the stick's position to the engine's shared InputControls under the controller's name,
 * and zeroes it when disabled.
 */
#include "platform/input/touch_joystick.hpp"

#include "engine/core/engine.hpp"
#include "platform/input/input_controls.hpp"

namespace jc {

JC_METHODS(TouchJoystick, JC_METHOD(TouchJoystick, centre))

void TouchJoystick::setStick(float horizontal, float vertical) {
    InputControls& c = engine().extension<InputControls>();
    c.setAxis(controller, "Horizontal", horizontal);
    c.setAxis(controller, "Vertical", vertical);
}

// Zeroes every axis under that name, including ones set by an InputScript.
void TouchJoystick::centre() { engine().extension<InputControls>().centre(controller); }

void TouchJoystick::OnDisable() { centre(); }

}  // namespace jc
