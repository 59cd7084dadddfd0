#pragma once
// The phone's Back key. Each screen marks, with a BackKeyTarget, the buttons that go one step
// back from where they stand: a page's BACK, a dialog's NO or BACK, the open map's close, the
// pause card's RESUME, a running level's pause button, the main menu's EXIT (which opens the
// exit question). Back presses the topmost of those a player could tap right now, exactly as a
// tap would, so it pauses a running level, closes an open page or dialog, and on the main menu
// asks whether to leave; it never leaves the game by itself.
#include "engine/core/component.hpp"

namespace jc {

class Engine;

// Marks the button the Back key presses while it can be tapped.
class BackKeyTarget final : public Behaviour {
    JC_COMPONENT(BackKeyTarget)
};

// Presses the topmost marked button that can be pressed: of the canvases the one drawn last
// (the highest sorting order, the active scene's over the persistent one's at the same order),
// and in it the one drawn last. False when the screen has none (Back then does nothing).
bool pressBack(Engine& engine);

}  // namespace jc
