/*
 * Plays the classic scene through the frame driver, from the run's boot to a delivery. openClassic
 * comes first, then startPosition and answerCall, since each step presses buttons on the canvas
 * the one before it left open. rollIntoTheHouse and autopilotToTheHouse are two ways to end the
 * level. A failed ASSERT leaves only the helper it is in, and the test itself goes on.
 */
#include "support/classic_fixture.hpp"

#include "engine/store/data_dir.hpp"
#include "game/classic/classic_auto_player.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "platform/autopilot/autopilot.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/scenes.hpp"

namespace jc::test {

void ClassicFixture::SetUp() {
    EngineOptions options;
    options.seed = 11;
    options.store = Store::open(saveFileIn(dir.path(), true), [](const std::string&) {});
    GameSettings settings = domesticSettings();
    settings.classic = true;
    start(std::move(options), kFrame, settings);
}

void ClassicFixture::TearDown() { stop(); }

void ClassicFixture::openClassic(const KeyValues& keys) {
    for (const auto& [k, v] : keys) setKey(k, v);
    driver->load(scenes::kClassic);
    driver->step();
}

bool ClassicFixture::untilReloaded(double maxSeconds) {
    // Counted before a frame is played, so only a reload during this call is seen.
    const auto loads = engine->sceneLoadCount();
    const bool reloaded = driver->runUntil([&] { return engine->sceneLoadCount() != loads; }, maxSeconds);
    // Plays one frame of the reloaded scene before the test looks at it.
    if (reloaded) driver->step();
    return reloaded;
}

void ClassicFixture::startPosition(int position) {
    ASSERT_TRUE(press(std::string(kMain) + "/Play"));
    ASSERT_TRUE(press("MenuCanvas/LevelPage/Card/Levels/Level" + std::to_string(position)));
    ASSERT_TRUE(driver->runUntil([&] { return shown(kPlay); }, 3.5));
    // The level controller starts on the frame after the canvas is shown.
    driver->step();
}

void ClassicFixture::answerCall() {
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CallPanel"); }, 8.0));
    ASSERT_TRUE(press("GameplayCanvas/CallPanel/Card/Answer"));
}

void ClassicFixture::rollIntoTheHouse() {
    GameObject& house = object("Levels/Level" + std::to_string(level().position()) + "/DeliveryPoint");
    playerCart().transform().setPosition(house.transform().position() + glm::vec3(0.0f, 0.03f, 0.0f));
    // Moving the cart sets off nothing by itself here; this frame lets the trigger notice it.
    driver->step();
}

double ClassicFixture::autopilotToTheHouse(double maxSeconds) {
    auto& pilot = playerCart().addComponent<Autopilot>();
    const double start = engine->time().time;
    while (engine->time().time - start < maxSeconds) {
        // Looked at before the frame is played, so a panel already open gives 0.
        if (shown("GameplayCanvas/CompletePanel")) return engine->time().time - start;
        ClassicAutoPlayer::steer(pilot, level());
        driver->step();
    }
    return -1.0;
}

}  // namespace jc::test
