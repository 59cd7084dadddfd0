#pragma once
// Playing without touching the screen: the arrow keys or a game controller's d-pad move a
// focus between the buttons on screen, Enter or the controller's A presses the one in focus,
// and a ring drawn round it shows which it is. Only what a finger could press counts (the
// top-most target under the button's middle is the button itself), so a panel shields what is
// under it just as it does from a tap. While the screen shows held controls (the pedals, the
// walking stick) the arrows drive instead, and the ring is hidden.
#include "frontend/input/pointer_target.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace jc {

enum class FocusMove { Up, Down, Left, Right };

class FocusRing {
public:
    // The targets of the frame just drawn, top-most last (as the pointer router takes them).
    void setTargets(const std::vector<PointerTarget>& targets);
    // The screen shows controls that are held rather than pressed: the keys drive them.
    bool driving() const { return driving_; }
    // Moves the focus to the nearest button that way; with none in focus, first shows it on the
    // screen's main button (the largest). False when there is nothing to focus.
    bool move(FocusMove move);
    // Presses the button in focus; with none, focuses the main button. False when nothing acted.
    bool press();
    // Presses the pressable button of that object name on screen, as a key bound to it does
    // (the call's Answer, the map's button); false when none is on screen.
    bool pressNamed(std::string_view name);
    // The mouse or a finger took over: the ring goes until the next key.
    void hide() { shown_ = false; }
    // Where the ring is, while it shows.
    std::optional<ScreenRect> ring() const;

private:
    struct Candidate {
        ScreenRect rect;
        Ref<Button> button;
        std::function<void()> onClick;
    };
    const Candidate* focused() const;
    bool focusMain();
    bool act(const Candidate& c);

    std::vector<Candidate> candidates_;
    bool driving_ = false;
    bool shown_ = false;
    // What has the focus: a button, or one of the host's own controls by its place on screen.
    Ref<Button> button_;
    std::optional<ScreenRect> hostControl_;
};

}  // namespace jc
