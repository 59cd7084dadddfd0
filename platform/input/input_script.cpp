/*
 * Plays a time-sorted list of actions into the engine's shared InputControls. The builders insert
 * into the part not yet played, and FixedUpdate moves next_ forward through it, so an action is
 * applied once and the list never rewinds.
 */
#include "platform/input/input_script.hpp"

#include "engine/core/engine.hpp"

#include <algorithm>

namespace jc {

JC_NO_METHODS(InputScript)

InputScript& InputScript::add(InputAction action) {
    // The search starts at next_, so an action added late with a time already past is played at
    // the next step instead of being lost among the played ones. upper_bound places it after
    // others of equal time.
    auto at = std::upper_bound(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(), action.time,
                               [](double t, const InputAction& a) { return t < a.time; });
    actions_.insert(at, std::move(action));
    return *this;
}

InputScript& InputScript::hold(double time, Pedal pedal) {
    return add({time, InputAction::Kind::Hold, pedal, 0.0f, {}, {}});
}
InputScript& InputScript::release(double time, Pedal pedal) {
    return add({time, InputAction::Kind::Release, pedal, 0.0f, {}, {}});
}
InputScript& InputScript::steer(double time, float value) {
    // The pedal is only a filler here, as a Steer action never reads it.
    return add({time, InputAction::Kind::Steer, Pedal::Race, value, {}, {}});
}
InputScript& InputScript::axis(double time, std::string controller, std::string axisName, float value) {
    return add({time, InputAction::Kind::Axis, Pedal::Race, value, std::move(controller), std::move(axisName)});
}

void InputScript::FixedUpdate() {
    const double now = engine().time().fixedTime;
    // A negative start means not started. It is set once, so time spent disabled still counts and
    // overdue actions are all applied at the first step afterwards.
    if (startTime_ < 0.0) startTime_ = now;
    // A hair of slack so an action at 1.0 s lands on the step at 1.0 s despite rounding.
    const double elapsed = now - startTime_ + 1e-6;
    InputControls& c = engine().extension<InputControls>();
    // One step may apply several actions: with steps of 0.02 s, those at 0.99 and 1.0 both land on
    // the step at 1.0.
    while (next_ < actions_.size() && actions_[next_].time <= elapsed) {
        const InputAction& a = actions_[next_++];
        switch (a.kind) {
            case InputAction::Kind::Hold:
                c.hold(a.pedal, InputSource::Script);
                break;
            case InputAction::Kind::Release:
                c.release(a.pedal, InputSource::Script);
                break;
            case InputAction::Kind::Steer:
                c.setSteering(a.value, InputSource::Script);
                break;
            case InputAction::Kind::Axis:
                c.setAxis(a.controller, a.axis, a.value);
                break;
        }
    }
}

void InputScript::OnDisable() { engine().extension<InputControls>().releaseAll(InputSource::Script); }

}  // namespace jc
