#pragma once
// Input played from a list of timed actions, for tests, demos and recorded runs: at each
// physics step it applies every action whose time (seconds since the script's first step) has
// come, in list order, as the script source.
#include "engine/core/component.hpp"
#include "platform/input/input_controls.hpp"

#include <string>
#include <vector>

namespace jc {

struct InputAction {
    enum class Kind { Hold, Release, Steer, Axis };
    double time = 0.0;
    Kind kind = Kind::Hold;
    Pedal pedal = Pedal::Race;
    float value = 0.0f;      // steering or axis value
    std::string controller;  // for Axis
    std::string axis;
};

class InputScript final : public Behaviour {
    JC_COMPONENT(InputScript)
public:
    // Builders, in any order of time; actions of the same time keep the order they were added.
    InputScript& hold(double time, Pedal pedal);
    InputScript& release(double time, Pedal pedal);
    InputScript& steer(double time, float value);
    InputScript& axis(double time, std::string controller, std::string axisName, float value);

    bool finished() const { return next_ >= actions_.size(); }
    void FixedUpdate() override;
    void OnDisable() override;  // lets go of everything the script holds

private:
    InputScript& add(InputAction action);
    std::vector<InputAction> actions_;
    std::size_t next_ = 0;
    double startTime_ = -1.0;
};

}  // namespace jc
