#pragma once
// The level clock: counts whole seconds down from the limit while the level runs, shows the
// seconds left as minutes and seconds (from the limit as it comes on, down to 00:00, where it
// stays), and fails the level two ticks after 00:00. Activated by the level
// controller's DisplayTime when the drive begins; one clock serves every level.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

#include <string>

namespace jc {

class GameTime final : public Behaviour {
    JC_COMPONENT(GameTime)
public:
    Ref<Text> TimeR;  // the display
    int Seconds = 5;  // seconds still to count; the scene sets the limit
    double at = 0.0;  // game time gathered since the last tick (double: no drift over a level)

    // Each activation shows the limit and puts the game at normal speed.
    void OnEnable() override;
    // Gathers time, ticks at most once a frame while the level runs (keeping the part of the
    // frame past the second), fails it below -1.
    void Update() override;
    // Seconds as text: "02:05", "00:00", "00:-01".
    std::string formateTime() const;
    // The same for any number of seconds.
    static std::string format(int seconds);
    // The time the display shows now (the seconds still to count before the clock comes on).
    // The level's complete card repeats it as the time left.
    std::string shownTime() const;
    // A level's clock is counting down now: its clock is on and its level runs (not paused,
    // not ended). What the host's ad cap asks before it lets an interstitial break in.
    static bool counting();
    // The game seconds the clock has counted since it came on: the level's running time, to the
    // frame, without the time it stood paused (what a drive's time and its ghost go by).
    double runningSeconds() const { return running_; }

private:
    int shown_ = 0;  // the seconds on the display
    double running_ = 0.0;
    // The clock last switched on; empty once its scene is gone.
    static inline PerEngineRef<GameTime> switchedOn_;
};

}  // namespace jc
