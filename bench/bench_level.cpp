// The level scene's cost: one frame of a running level (the call answered, the clock counting,
// the cart driving, arrows turning), and building plus waking the whole scene.
#include "frame_budget.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/level/game_time.hpp"
#include "game/level/level_manager.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/scenes.hpp"

namespace jc::bench {
namespace {

void BM_LevelFrame(benchmark::State& state) {
    Engine engine;
    registerGameScenes(engine);
    engine.store().setInt("Mode", 1);
    engine.store().setInt("LevelIndex", 3);
    engine.store().setInt("CartNo", 2);
    FrameDriver driver(engine, 1.0f / 60.0f);
    driver.load(scenes::kStartup);  // the ad bridge, which the level asks for interstitials
    driver.step();
    driver.load(scenes::kLevel);
    driver.runFor(6.2);
    LevelManager::Instance->RecieveCall();
    // A clock that never runs out, so every measured frame is one of a live level.
    driver.object("LevelTimer").getComponent<GameTime>()->Seconds = 1 << 30;
    // The autopilot drives the route, through the checkpoint triggers.
    std::vector<glm::vec3> route;
    for (auto& p : driver.object("Route1_3").getComponent<PointCollection>()->Points)
        route.push_back(p->transform().position());
    auto& pilot = VehicleController::player->gameObject().addComponent<Autopilot>();
    pilot.setRoute(route);
    driver.step(10);
    for (auto _ : state) engine.step(1.0f / 60.0f);
    if (!LevelManager::Instance || !LevelManager::Instance->OnlyOnce) state.SkipWithError("the level stopped running");
    reportBudget(state);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad(benchmark::State& state) {
    Engine engine;
    registerGameScenes(engine);
    engine.store().setInt("Mode", 1);
    engine.store().setInt("LevelIndex", 5);
    engine.loadSceneNow(scenes::kStartup);
    engine.step(1.0f / 60.0f);
    engine.loadSceneNow(scenes::kLevel);  // the level file is read once per run of the game
    for (auto _ : state) engine.loadSceneNow(scenes::kLevel);
    reportBudget(state);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc::bench
