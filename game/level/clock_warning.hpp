#pragma once
// The level clock's last seconds: from `fromSeconds` left the display flashes red and swells
// at every tick and the clock ticks aloud, one tick a second; when time is up it stays red and
// a falling two-note call says the level is lost. The clock itself (GameTime) counts and fails
// the level; this only shows and sounds what it does.
//
// Hooks: Start takes the display's own colour; Update (after GameTime's, on the same object)
// follows the clock every frame. The sounds go out through the AudioSource on the object.
#include "engine/engine.hpp"

namespace jc {

class GameTime;

class ClockWarning final : public Behaviour {
    JC_COMPONENT(ClockWarning)
public:
    Ref<GameTime> Clock;
    Ref<Text> Label;       // the display, GameTime's TimeR
    Ref<Image> Backing;    // the plate behind it
    int fromSeconds = 10;  // the warning starts when this many seconds are left
    Color warnColor = Color::rgb(255, 70, 60);
    Color warnBacking = Color::rgb(120, 16, 20, 225);

    void Start() override;
    void Update() override;
    // The warning is showing now (the last seconds, or time is up).
    bool warning() const { return warning_; }
    // Time ran out and the level was lost on this clock.
    bool timeUp() const { return timeUp_; }

private:
    void play(std::string_view clip);
    void show(bool red, float swell);

    Color labelColor_ = Color::white();
    Color backingColor_ = Color::white();
    int labelSize_ = 28;
    int lastSeconds_ = 0;
    bool warning_ = false;
    bool timeUp_ = false;
};

}  // namespace jc
