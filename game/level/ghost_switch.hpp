#pragma once
// The switch for the ghost of a level's best run: on, its translucent cart drives the best run
// beside the player and the driving screen says how far ahead or behind it they are; off,
// neither shows (the best run is still kept). One switch per game, on unless turned off: by
// `--ghosts off` on the command line, or by the settings page.
namespace jc {

class GhostSwitch {
public:
    // Whether ghosts show in the game now running.
    static bool isOn();
    // Turns them on or off from the next frame on, a level under way included.
    static void set(bool on);

    bool on = true;  // the game's own copy (an engine extension)
};

}  // namespace jc
