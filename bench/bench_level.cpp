// The level scene's cost: one frame of a running level (the call answered, the clock counting,
// the cart driving, arrows turning, the town's traffic, lights and chase camera), one physics
// step of the real town, building plus waking the whole scene, and a whole level played by the
// autoplayer headless.
#include "frame_budget.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/level/game_time.hpp"
#include "game/level/level_manager.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "game/world/traffic.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/scenes.hpp"

#include <chrono>
#include <ctime>

namespace jc::bench {
namespace {

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Delivery level 3 with cart 2, the call answered and the autopilot driving the route through
// the checkpoint triggers, short of the house so the delivery never ends the level; the clock
// never runs out, so every measured frame is one of a live level.
void startDriving(Engine& engine, FrameDriver& driver) {
    registerGameScenes(engine);
    engine.store().setInt("Mode", 1);
    engine.store().setInt("LevelIndex", 3);
    engine.store().setInt("CartNo", 2);
    driver.load(scenes::kStartup);  // the ad bridge, which the level asks for interstitials
    driver.step();
    driver.load(scenes::kLevel);
    driver.runFor(6.2);
    LevelManager::Instance->RecieveCall();
    driver.object("LevelTimer").getComponent<GameTime>()->Seconds = 1 << 30;
    std::vector<glm::vec3> route;
    for (auto& p : driver.object("Route1_3").getComponent<PointCollection>()->Points)
        route.push_back(p->transform().position());
    route.pop_back();
    auto& pilot = VehicleController::player->gameObject().addComponent<Autopilot>();
    pilot.setRoute(route);
    driver.step(10);
}

void BM_LevelFrame(benchmark::State& state) {
    Engine engine;
    FrameDriver driver(engine, 1.0f / 60.0f);
    startDriving(engine, driver);
    for (auto _ : state) engine.step(1.0f / 60.0f);
    if (!LevelManager::Instance || !LevelManager::Instance->OnlyOnce) state.SkipWithError("the level stopped running");
    state.counters["components"] = static_cast<double>(engine.componentCount());
    state.counters["updated"] = static_cast<double>(engine.hookedCount(kHookUpdate));
    state.counters["timed_calls"] = static_cast<double>(engine.timedCalls().size());
    reportBudget(state);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// The real town's physics: every traffic car of every path driving (moved as its Traffic moves
// it), the cart driving the route through the checkpoint and delivery triggers, the houses and
// ground as the scene has them.
void BM_LevelPhysicsStep(benchmark::State& state) {
    Engine engine;
    FrameDriver driver(engine, 0.02f);
    startDriving(engine, driver);
    std::vector<Traffic*> cars;
    for (int i = 0;; ++i) {
        GameObject* car = driver.tryObject("Traffic/Car" + std::to_string(i));
        if (!car) break;
        cars.push_back(car->getComponent<Traffic>());
    }
    PhysicsWorld& world = engine.physics();
    for (auto _ : state) {
        for (Traffic* car : cars) car->Update();
        world.step(0.02f);
    }
    state.counters["traffic_cars"] = static_cast<double>(cars.size());
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    reportBudget(state);
}
BENCHMARK(BM_LevelPhysicsStep)->Unit(benchmark::kMicrosecond);

// A whole delivery level played headless by the autoplayer, from the load to the complete
// panel, at 50 frames a game second: "game_speed" is game seconds played per wall second.
void BM_AutoplayLevel(benchmark::State& state) {
    double gameSeconds = 0.0, wallSeconds = 0.0, cpuSeconds = 0.0;
    for (auto _ : state) {
        Engine engine;
        GameSettings settings;
        settings.autoplay = true;
        registerGameScenes(engine, settings);
        engine.store().setInt("Mode", 1);
        engine.store().setInt("LevelIndex", 4);
        FrameDriver driver(engine, 0.02f);
        driver.load(scenes::kStartup);
        driver.step();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        driver.load(scenes::kLevel);
        const double from = engine.time().time;
        const bool done = driver.runUntil([&] { return driver.isActive("Canvas/Complete_Panel"); }, 90.0);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += threadCpuSeconds() - cpuStart;
        gameSeconds += engine.time().time - from;
        if (!done) state.SkipWithError("the autoplayer did not finish the level");
    }
    state.counters["game_speed"] = gameSeconds / wallSeconds;
    // The same by the processor time the level took, which a loaded machine stretches less;
    // the goal is 1000 times real time ("speed_ratio" 1 or more).
    state.counters["cpu_game_speed"] = gameSeconds / cpuSeconds;
    state.counters["speed_ratio"] = gameSeconds / wallSeconds / 1000.0;
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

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
