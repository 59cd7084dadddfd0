/*
 * Finds the running engine's InputControls on each call, so game code reads the same state that
 * pedals, sticks and scripts write.
 */
#include "platform/input/touch_input.hpp"

#include "engine/core/engine.hpp"

namespace jc {

InputControls& TouchInput::controls() { return Engine::current().extension<InputControls>(); }
float TouchInput::axis(std::string_view controller, std::string_view axisName) {
    return controls().axis(controller, axisName);
}
bool TouchInput::held(Pedal pedal) { return controls().held(pedal); }

}  // namespace jc
