#pragma once
// What the game fixtures share: the outside services a run talks to, recorded for checks, and
// the start of a run as the game makes it (the game's scenes registered, the start-up scene's
// first frame played, so the ad bridge exists and outlives every later load).
#include "engine/driver/frame_driver.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

#include <memory>

namespace jc::test {

struct GameRun {
    ScriptedHost host;
    RecordingSystem system;
    RecordingAnalytics analytics;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameDriver> driver;

    // Starts an engine on `options` with the recorded services, a domestic build with ads on
    // (ad mode 5) unless `settings` say otherwise, and plays the start-up scene's first frame.
    void start(EngineOptions options, float frameSeconds, GameSettings settings);
    // Ends the run and takes the services away again.
    void stop();
};

// A domestic build's settings, as the fixtures play.
GameSettings domesticSettings();

}  // namespace jc::test
