#pragma once
// An on-screen driving control (race pedal, brake pedal, steer left, steer right). The scene
// binds its element's pointer-down to "Press" and pointer-up to "Release"; hiding the control
// (its panel closes, the level pauses) lets go of it, so no pedal stays stuck down.
#include "engine/core/component.hpp"
#include "platform/input/input_controls.hpp"

namespace jc {

class TouchPedal final : public Behaviour {
    JC_COMPONENT(TouchPedal)
public:
    Pedal pedal = Pedal::Race;
    InputSource source = InputSource::Touch;

    void Press();  // the finger goes down on it; a second press while held changes nothing
    void Release();
    bool isHeld() const { return held_; }

    void OnDisable() override;

private:
    bool held_ = false;
};

}  // namespace jc
