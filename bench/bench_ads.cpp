// How often a player sees a full-screen ad: ten minutes of the default (overseas) build played by
// the autoplayer from the menu through level after level, on the desktop host with its ad cap, as
// a window shows it. The game stands still under each ad, and the player closes it after three
// seconds. It reports the interstitials per ten minutes (goal: at most 10) and how many opened
// while a level's clock was running (goal: none), and fails the run when either goal is missed.
#include "engine/engine.hpp"
#include "game/level/game_time.hpp"
#include "game/state/scene_names.hpp"
#include "platform/android/desktop_system.hpp"
#include "platform/host/desktop_host.hpp"
#include "scenes/scenes.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace jc::bench {
namespace {

struct AdTally {
    int shown = 0;         // interstitials that opened
    int inLevelClock = 0;  // of those, opened while a level's clock ran
    int declined = 0;      // requests the cap turned away
    int levelsEnded = 0;   // levels the autoplayer finished or failed
};

constexpr double kSessionSeconds = 600;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPlayerLooks = 3.0f;  // seconds a player looks at an ad before closing it

AdTally playTenMinutes() {
    DesktopHostOptions hostOptions;
    hostOptions.shownInWindow = true;
    hostOptions.playerBusy = [] { return GameTime::counting(); };
    DesktopHost host(hostOptions);
    DesktopSystemOptions systemOptions;
    systemOptions.launch = [](const std::vector<std::string>&) { return true; };
    systemOptions.toast = [&host](const std::string& text) { host.showToast(text); };
    DesktopSystem system(systemOptions);
    HostApp::setCurrent(&host);
    AndroidSystem::setCurrent(&system);

    AdTally tally;
    {
        EngineOptions engineOptions;
        engineOptions.seed = 7;
        Engine engine(std::move(engineOptions));
        GameSettings settings;
        settings.autoplay = true;
        registerGameScenes(engine, settings);
        engine.loadSceneNow(scenes::kStartup);
        // The session's clock: play and the time spent looking at ads alike.
        for (double session = 0; session < kSessionSeconds; session += kFrame) {
            if (host.adCoversGame()) {
                host.advance(kFrame);
                if (host.screen().adShownSeconds >= kPlayerLooks) {
                    if (host.screen().interstitialOpen) host.closeInterstitial();
                    if (host.screen().video.open) host.closeVideo();
                }
                continue;
            }
            const int before = host.screen().interstitialsShown;
            engine.step(kFrame);
            if (host.screen().interstitialsShown > before) {
                ++tally.shown;
                if (GameTime::counting()) ++tally.inLevelClock;
            }
        }
        tally.declined = host.screen().interstitialsDeclined;
        tally.levelsEnded = engine.log().count("autoplay: mode 1 level");
    }
    HostApp::setCurrent(nullptr);
    AndroidSystem::setCurrent(nullptr);
    return tally;
}

void BM_FullScreenAdsPerTenMinutes(benchmark::State& state) {
    AdTally tally;
    for (auto _ : state) tally = playTenMinutes();
    state.counters["fullscreen_ads_per_10_min"] = tally.shown;
    state.counters["ads_in_level_clock"] = tally.inLevelClock;
    state.counters["declined_as_no_fill"] = tally.declined;
    state.counters["levels_played"] = tally.levelsEnded;
    std::printf(
        "full-screen ads in 10 minutes of autoplay: %d (goal: at most 10), %d inside a level's running clock "
        "(goal: none); %d requests declined as no-fill; %d levels played\n",
        tally.shown, tally.inLevelClock, tally.declined, tally.levelsEnded);
    if (tally.shown > 10 || tally.inLevelClock > 0)
        state.SkipWithError("more full-screen ads than a player can live with");
}
BENCHMARK(BM_FullScreenAdsPerTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace jc::bench
