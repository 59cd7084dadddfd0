// The classic scene "zarn_santa" as a whole: opened by the classic build's start-up chain, a
// level played from the menu to the child's house by driving, every level of the classic list
// driven within the clock, and a routes file that cannot be used.
#include "support/classic_fixture.hpp"

#include "game/level/game_time.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/level_data.hpp"

#include <fstream>

namespace jc::test {
namespace {

using ClassicScene = ClassicFixture;

TEST_F(ClassicScene, TheClassicBuildOpensItsSceneStraightAfterTheStartUpChain) {
    ASSERT_TRUE(driver->runUntil([&] { return engine->activeSceneName() == scenes::kClassic; }, 1.5));
    driver->step();
    EXPECT_EQ(analytics.customNames(), (std::vector<std::string>{"Version 16", "Version 14"}));
    EXPECT_TRUE(shown("MenuCanvas/MainPage"));
    EXPECT_FALSE(engine->log().contains("scene 'MainMenu' loaded"));
}

TEST_F(ClassicScene, ALevelPlayedFromTheMenuByDrivingIntoTheHouse) {
    openClassic({{keys::kTotalSP, 40}});
    startPosition(0);
    EXPECT_EQ(level().position(), 0);
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CallPanel"); }, 8.0));
    EXPECT_TRUE(VehicleController::player->body()->isKinematic);
    ASSERT_TRUE(press("GameplayCanvas/CallPanel/Card/Answer"));
    const int limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
    const double took = autopilotToTheHouse(limit);
    ASSERT_GT(took, 0.0);
    // Every checkpoint was driven through on the way.
    EXPECT_FALSE(PointCollection::ArrowRotationTarget);
    EXPECT_EQ(level().TotalReward->text, "650");
    EXPECT_EQ(key(keys::kTotalSP), 690);
    EXPECT_EQ(key(keys::kLevels), 1);
    EXPECT_FALSE(shown("GameplayCanvas/OverPanel"));
    EXPECT_EQ(scriptErrors(), 0);

    // Back to the menu: position 1 is open and animated now.
    ASSERT_TRUE(press("GameplayCanvas/CompletePanel/Card/Menu"));
    ASSERT_TRUE(untilReloaded(1.2));
    EXPECT_TRUE(shown("MenuCanvas/MainPage"));
    GameObject& next = object("MenuCanvas/LevelPage/Card/Levels/Level1");
    EXPECT_TRUE(next.getComponent<Button>()->interactable);
    EXPECT_TRUE(next.getComponent<Animator>()->enabled());
    EXPECT_EQ(menu().SCTotalText->text, "690");
}

TEST_F(ClassicScene, EveryClassicLevelIsDrivableWithinTheClock) {
    const int levels = scenes::LevelData::kLevelsPerMode;
    for (int n = 0; n < levels; ++n) {
        engine->log().clear();
        setKey(keys::kLevelIndex, n);
        run().isShowMenu = false;
        openClassic();
        driver->step();
        ASSERT_EQ(level().position(), n);
        answerCall();
        const int limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
        const double took = autopilotToTheHouse(limit);
        EXPECT_GT(took, 0.0) << "position " << n << " was not driven to the house";
        // The clock fails the level two ticks after 00:00; leave a margin for a player.
        EXPECT_LT(took, 0.75 * limit) << "position " << n;
        EXPECT_EQ(scriptErrors(), 0) << "position " << n;
        std::printf("classic position %2d: %.1f s\n", n, took);
    }
}

TEST_F(ClassicScene, AnUnusableRoutesFileGivesAPlainErrorScene) {
    const auto bad = dir / "levels.json";
    {
        std::ofstream out(bad);
        out << "{\"format\": [], \"clockSeconds\": 90}";
    }
    scenes::useLevelFile(bad);
    openClassic();
    scenes::useLevelFile({});
    run(1.0);
    EXPECT_TRUE(engine->log().contains("the classic scene cannot be built"));
    EXPECT_FALSE(MainMenuCode::instance);
    EXPECT_NE(object("Canvas/Problem").getComponent<Text>()->text.find(bad.string()), std::string::npos);
}

}  // namespace
}  // namespace jc::test
