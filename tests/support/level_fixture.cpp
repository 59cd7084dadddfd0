/*
 * Plays the level scene against a real save file in a folder of the test's own. startLevel writes
 * the keys and loads the scene, beginDrive brings it to the point where the cart can be driven,
 * and then autopilotToTheHouse or deliver finishes it. The saved mode is read again in beginDrive
 * and deliver, so it must not change during a level.
 */
#include "support/level_fixture.hpp"

#include "game/level/auto_player.hpp"

#include "engine/physics/rigidbody.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/scenes.hpp"

#include <unistd.h>
#include <atomic>

namespace jc::test {

void LevelFixture::SetUp() {
    // Process id and counter together keep folders apart, both among parallel test programs and
    // within one: process 4242 makes jc_level_4242_0, then jc_level_4242_1.
    static std::atomic<int> serial{0};
    dir = std::filesystem::temp_directory_path() /
          ("jc_level_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    // Process ids come round again, so a folder left by an earlier run may hold an old save.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EngineOptions options;
    options.seed = 7;
    options.store = Store::open(dir / "save.txt", [](const std::string&) {});
    start(std::move(options), kFrame, domesticSettings());
}

void LevelFixture::TearDown() {
    // Ends the run before its save folder is deleted.
    stop();
    std::filesystem::remove_all(dir);
}

void LevelFixture::startLevel(const KeyValues& keys) {
    for (const auto& [k, v] : keys) setKey(k, v);
    // Taken before the load, so sinceLoad also counts the scene's first frame.
    loadedAt = engine->time().time;
    driver->load(scenes::kLevel);
    driver->step();
}

void LevelFixture::beginDrive() {
    if (key(keys::kMode) == 2) {
        // Santa walks to his cart and boards it; the controls show when the drive begins.
        ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/GamePlayPanel"); }, 15.0));
        return;
    }
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
}

double LevelFixture::autopilotToTheHouse(double maxSeconds, const std::function<void()>& eachFrame, Driver style) {
    auto& pilot = VehicleController::player->gameObject().addComponent<Autopilot>();
    if (style == Driver::Cautious) pilot.driveCautiously();
    const double start = engine->time().time;
    // The delivery trigger at the house starts the jingle; that is the arrival.
    while (engine->time().time - start < maxSeconds) {
        // Steering comes first, then the arrival check, the caller's hook and the frame. The hook
        // is not run once the arrival is seen.
        AutoPlayer::steer(pilot, level());
        if (shown("JingleBell")) return engine->time().time - start;
        if (eachFrame) eachFrame();
        driver->step();
    }
    return -1.0;
}

bool LevelFixture::deliver() {
    // The two modes keep separate level trees and numbers: level 3 is Levels/Level3 in mode 1 and
    // Levels2/Level3 otherwise.
    const bool mode1 = key(keys::kMode) == 1;
    const int n = mode1 ? level().levelNumber() : level().levelNumber2();
    GameObject& house =
        object(std::string(mode1 ? "Levels/Level" : "Levels2/Level") + std::to_string(n) + "/DeliveryPoint");
    VehicleController::player->gameObject().transform().setPosition(house.transform().position() +
                                                                    glm::vec3(0.0f, 0.027f, 0.0f));
    // A little over the 2 s the panel takes to show.
    return driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.2);
}

bool LevelFixture::cartFrozen() const {
    VehicleController& cart = *VehicleController::player;
    // A cart without a body counts as not frozen.
    return !cart.engineRunning && cart.body() && cart.body()->isKinematic;
}

}  // namespace jc::test
