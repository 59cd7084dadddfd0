/*
 * Boots and ends a run in the order its parts need, with the recorded services in place before the
 * start-up scene is loaded.
 */
#include "support/game_boot.hpp"

#include "game/state/scene_names.hpp"

namespace jc::test {

GameSettings domesticSettings() {
    GameSettings settings;
    settings.bridge.Locale_area = gnhw::CN;
    return settings;
}

void GameRun::start(EngineOptions options, float frameSeconds, GameSettings settings) {
    engine = std::make_unique<Engine>(std::move(options));
    driver = std::make_unique<FrameDriver>(*engine, frameSeconds);
    Analytics::setCurrent(&analytics);
    host.ggType = 5;
    HostApp::setCurrent(&host);
    AndroidSystem::setCurrent(&system);
    registerGameScenes(*engine, settings);
    driver->load(scenes::kStartup);
    driver->step();
}

void GameRun::stop() {
    // The driver works on the engine by reference, so it goes first. The services stay current
    // until the engine is gone.
    driver.reset();
    engine.reset();
    Analytics::setCurrent(nullptr);
    HostApp::setCurrent(nullptr);
    AndroidSystem::setCurrent(nullptr);
}

}  // namespace jc::test
