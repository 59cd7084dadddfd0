#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "frontend/render/screen_rect.hpp"
#include "platform/input/touch_joystick.hpp"

#include <functional>

namespace jc {

// Something on screen a finger or the mouse can press, as the last frame drew it: a button, a
// held control (pedal), a slider, an on-screen stick, or a picture that only stops presses reaching what is below.
// Rectangles are in window pixels (top-left origin).
struct PointerTarget {
    ScreenRect rect;
    Ref<Button> button;
    Ref<EventTrigger> trigger;
    Ref<Slider> slider;
    Ref<TouchJoystick> stick;
    // For controls the frontend draws itself (the host's ad screens): runs on release over it.
    std::function<void()> onClick;
};

}  // namespace jc
