#pragma once
// An on-screen stick that sets the "Horizontal" and "Vertical" axes of its named controller
// (Santa's walking stick is "HControls"). Hiding it centres the stick.
#include "engine/core/component.hpp"

#include <string>

namespace jc {

class TouchJoystick final : public Behaviour {
    JC_COMPONENT(TouchJoystick)
public:
    std::string controller = "HControls";

    // Where the stick is, each axis -1..1 (clamped).
    void setStick(float horizontal, float vertical);
    void centre();

    void OnDisable() override;
};

}  // namespace jc
