#pragma once

#include "frontend/input/pointer_target.hpp"

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace jc {

// Routes fingers and the mouse to what they press, as on any touch screen: a button shows its
// pressed look on the way down and acts on release over itself; a pedal is held from down to up
// (several fingers at once: throttle and steering together); a slider follows the finger, and so
// does a stick, which springs back to the centre on release. The
// top-most target under the pointer takes the press, so a panel shields what is below it.
class PointerRouter {
public:
    // The targets as drawn in the last frame, top-most last.
    void setTargets(std::vector<PointerTarget> targets) { targets_ = std::move(targets); }
    // Window pixels; `id` tells fingers apart (the mouse is one more).
    void down(int id, glm::vec2 at);
    void move(int id, glm::vec2 at);
    void up(int id, glm::vec2 at);
    // Lets go of everything without a click (the app goes to the background, a finger is lost).
    void releaseAll();
    bool holding(int id) const { return holds_.count(id) > 0; }

private:
    struct Hold {
        PointerTarget target;
    };
    const PointerTarget* hit(glm::vec2 at) const;
    void slide(Slider& slider, const ScreenRect& rect, float x);
    void push(TouchJoystick& stick, const ScreenRect& rect, glm::vec2 at);
    std::vector<PointerTarget> targets_;
    std::map<int, Hold> holds_;
};

}  // namespace jc
