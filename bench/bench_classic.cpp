// The classic scene's cost: one frame of a running classic level (the call answered, the clock
// counting, the cart driving its route, arrows turning, the menu's controller and cameras
// watching their pages), and building plus waking the whole scene with both canvases.
#include "frame_budget.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/classic/button_code.hpp"
#include "game/classic/main_menu_code.hpp"
#include "game/level/game_time.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/scenes.hpp"

namespace jc::bench {
namespace {

GameSettings classicSettings() {
    GameSettings settings;
    settings.classic = true;
    return settings;
}

void BM_ClassicFrame(benchmark::State& state) {
    Engine engine;
    registerGameScenes(engine, classicSettings());
    engine.store().setInt("LevelIndex", 3);
    FrameDriver driver(engine, 1.0f / 60.0f);
    driver.load(scenes::kStartup);
    driver.step();
    // Straight into play, as after a restart.
    engine.extension<MainMenuCode::Run>().isShowMenu = false;
    driver.load(scenes::kClassic);
    driver.runFor(6.2);
    ButtonCode::Instance->RecieveCall();
    // A clock that never runs out, so every measured frame is one of a live level.
    driver.object("LevelTimer").getComponent<GameTime>()->Seconds = 1 << 30;
    // And a house that takes no delivery, so the cart ends its route at the door, still playing.
    driver.object("Levels/Level3/DeliveryPoint").getComponent<BoxCollider>()->setEnabled(false);
    std::vector<glm::vec3> route;
    for (auto& p : driver.object("Checkpoints3").getComponent<PointCollection>()->Points)
        route.push_back(p->transform().position());
    auto& pilot = VehicleController::player->gameObject().addComponent<Autopilot>();
    pilot.setRoute(route);
    driver.step(10);
    for (auto _ : state) engine.step(1.0f / 60.0f);
    if (!ButtonCode::Instance || !ButtonCode::Instance->OnlyOnce) state.SkipWithError("the level stopped running");
    reportBudget(state);
}
BENCHMARK(BM_ClassicFrame)->Unit(benchmark::kMicrosecond);

void BM_ClassicLoad(benchmark::State& state) {
    Engine engine;
    registerGameScenes(engine, classicSettings());
    engine.loadSceneNow(scenes::kStartup);
    engine.step(1.0f / 60.0f);
    engine.loadSceneNow(scenes::kClassic);  // the routes file is read once per run of the game
    for (auto _ : state) engine.loadSceneNow(scenes::kClassic);
    reportBudget(state);
}
BENCHMARK(BM_ClassicLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc::bench
