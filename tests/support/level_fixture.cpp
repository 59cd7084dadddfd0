#include "support/level_fixture.hpp"

#include "game/state/scene_names.hpp"
#include "scenes/scenes.hpp"

#include <atomic>
#include <unistd.h>

namespace jc::test {

void LevelFixture::SetUp() {
    static std::atomic<int> serial{0};
    dir = std::filesystem::temp_directory_path() /
          ("jc_level_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EngineOptions options;
    options.seed = 7;
    options.store = Store::open(dir / "save.txt", [](const std::string&) {});
    engine = std::make_unique<Engine>(std::move(options));
    driver = std::make_unique<FrameDriver>(*engine, kFrame);
    Analytics::setCurrent(&analytics);
    host.ggType = 5;
    HostApp::setCurrent(&host);
    AndroidSystem::setCurrent(&system);
    GameSettings settings;
    settings.bridge.Locale_area = gnhw::CN;
    registerGameScenes(*engine, settings);
    // The bridge is made by the start-up scene and outlives it, as in the game.
    driver->load(scenes::kStartup);
    driver->step();
}

void LevelFixture::TearDown() {
    driver.reset();
    engine.reset();
    Analytics::setCurrent(nullptr);
    HostApp::setCurrent(nullptr);
    AndroidSystem::setCurrent(nullptr);
    std::filesystem::remove_all(dir);
}

void LevelFixture::startLevel(const std::map<std::string, int>& keys) {
    for (const auto& [k, v] : keys) setKey(k, v);
    loadedAt = engine->time().time;
    driver->load(scenes::kLevel);
    driver->step();
}

bool LevelFixture::cartFrozen() const { return engine->log().count("KillEngine") > engine->log().count("StartEngine"); }


} // namespace jc::test
