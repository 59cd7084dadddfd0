#include "game/world/sound_cues.hpp"

#include "game/state/save_keys.hpp"
#include "game/state/sound_names.hpp"
#include "game/world/point_collection.hpp"
#include "support/level_fixture.hpp"

namespace jc::test {
namespace {

using SoundCuesTest = LevelFixture;

int played(Engine& e, std::string_view clip) {
    int n = 0;
    for (const OneShot& s : e.audio().oneShots) n += s.clip == clip ? 1 : 0;
    return n;
}

// A whole delivery level: a chime for every checkpoint driven through, the coins when the level
// pays, a click for the answer button, and nothing of it before the drive.
TEST_F(SoundCuesTest, ChimesForEachCheckpointClicksForButtonsAndRingsUpTheCoins) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}, {keys::kTotalSP, 40}});
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
    EXPECT_EQ(played(*engine, sounds::kChime), 0);
    EXPECT_EQ(played(*engine, sounds::kCoins), 0);
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    EXPECT_EQ(played(*engine, sounds::kClick), 1);
    ASSERT_GT(autopilotToTheHouse(60.0), 0.0);
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.1));
    driver->step();
    const auto& route = object("Route1_2").getComponent<PointCollection>()->Points;
    EXPECT_EQ(played(*engine, sounds::kChime), route.size());
    EXPECT_EQ(played(*engine, sounds::kCoins), 1);
    for (const OneShot& s : engine->audio().oneShots) EXPECT_TRUE(sounds::known(s.clip)) << s.clip;
}

// The runners scrape once each time the player brakes hard at speed, not while creeping.
TEST_F(SoundCuesTest, HardBrakingAtSpeedScrapesOnce) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    // A tap on the brake while standing still: no scrape.
    driver->pointerDown("Canvas/GamePlayPanel/Brake");
    run(0.2);
    driver->pointerUp("Canvas/GamePlayPanel/Brake");
    driver->pointerDown("Canvas/GamePlayPanel/Race");
    run(3.0);
    driver->pointerUp("Canvas/GamePlayPanel/Race");
    EXPECT_EQ(played(*engine, sounds::kBrake), 0);
    driver->pointerDown("Canvas/GamePlayPanel/Brake");
    run(1.0);
    driver->pointerUp("Canvas/GamePlayPanel/Brake");
    EXPECT_EQ(played(*engine, sounds::kBrake), 1);
}

}  // namespace
}  // namespace jc::test
