#include "support/level_fixture.hpp"
#include "support/vec_near.hpp"

#include "game/level/game_time.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/point_collection.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/world/santa_position.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "scenes/level_data.hpp"

#include <fstream>

namespace jc::test {
namespace {

using LevelScene = LevelFixture;

TEST_F(LevelScene, Mode1Level3Cart2StartsTheChosenCartAndLevel) {
    startLevel({{"Mode", 1}, {"LevelIndex", 3}, {"CartNo", 2}});
    EXPECT_EQ(scriptErrors(), 0);
    EXPECT_TRUE(shown("Carts/Cart2"));
    for (int c : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(shown("Carts/Cart" + std::to_string(c))) << c;
    EXPECT_TRUE(shown("Levels/Level3"));
    EXPECT_FALSE(shown("Levels/Level1"));
    EXPECT_TRUE(shown("Canvas/GamePlayPanel"));
    const glm::vec3 p = object("Carts/Cart2").transform().position();
    EXPECT_FLOAT_EQ(p.x, -552.63f);
    EXPECT_FLOAT_EQ(p.y, -0.273f);
    EXPECT_FLOAT_EQ(p.z, 638.9f);
    EXPECT_EQ(analytics.customNames(), std::vector<std::string>{"DeliveryLevelStart 3"});
    EXPECT_TRUE(level().OnlyOnce);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

TEST_F(LevelScene, ABadLevelFileGivesAPlainErrorSceneNotACrash) {
    const auto bad = dir / "levels.json";
    {
        std::ofstream out(bad);
        out << "{\"format\": [], \"clockSeconds\": 90, \"cartSpot\": [0, 0, 0], \"modes\": {\"1\": []}}";
    }
    scenes::useLevelFile(bad);
    startLevel({{"Mode", 1}, {"LevelIndex", 1}});
    scenes::useLevelFile({});
    run(2);
    EXPECT_TRUE(logged("the level scene cannot be built"));
    EXPECT_TRUE(logged(bad.string() + ": mode 1: must list exactly 21 levels"));
    EXPECT_NE(object("Canvas/Problem").getComponent<Text>()->text.find("exactly 21 levels"), std::string::npos);
    EXPECT_FALSE(LevelManager::Instance);
}

TEST_F(LevelScene, ANumberTooLargeInTheLevelFileGivesTheSameErrorScene) {
    const auto bad = dir / "levels.json";
    std::ifstream in(scenes::gameLevelFile());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t clock = text.find("\"clockSeconds\"");
    ASSERT_NE(clock, std::string::npos);
    text.insert(text.find(':', clock) + 1, "1e400, \"unused\": ");
    std::ofstream(bad) << text;
    scenes::useLevelFile(bad);
    startLevel({{"Mode", 1}, {"LevelIndex", 1}});
    scenes::useLevelFile({});
    run(2);
    EXPECT_TRUE(logged(bad.string() + ": clockSeconds: the value cannot be read"));
    EXPECT_NE(object("Canvas/Problem").getComponent<Text>()->text.find("clockSeconds"), std::string::npos);
    EXPECT_FALSE(LevelManager::Instance);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

TEST_F(LevelScene, EveryLevelOfBothModesIsDrivableWithinTheClock) {
    for (int mode = 1; mode <= 2; ++mode) {
        for (int n = 0; n <= 20; ++n) {
            engine->log().clear();
            startLevel({{"Mode", mode},
                        {"LevelIndex", mode == 1 ? n : 0},
                        {"LevelIndex2", mode == 2 ? n : 0},
                        {"CartNo", n % 7}});
            beginDrive();
            const int limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
            const int coins = key("TotalSP");
            const double took = autopilotToTheHouse(limit);
            EXPECT_GT(took, 0.0) << "mode " << mode << " level " << n << " was not driven to the house";
            // The clock fails the level two ticks after 00:00; leave a margin for a player.
            EXPECT_LT(took, 0.75 * limit) << "mode " << mode << " level " << n;
            // The delivery completes the level within its 2 s, through the trigger alone.
            EXPECT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.1))
                << "mode " << mode << " level " << n;
            EXPECT_GT(key("TotalSP"), coins) << "mode " << mode << " level " << n;
            EXPECT_EQ(scriptErrors(), 0) << "mode " << mode << " level " << n;
            std::printf("mode %d level %2d: %.1f s\n", mode, n, took);
        }
    }
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

TEST_F(LevelScene, AMode1LevelPlayedFromTheRingToTheNextLevel) {
    startLevel({{"Mode", 1}, {"LevelIndex", 2}, {"Levels", 1}, {"TotalSP", 50}, {"CartNo", 1}});
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
    EXPECT_TRUE(cartFrozen());
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    EXPECT_FALSE(cartFrozen());
    EXPECT_TRUE(shown("Canvas/Clock"));
    EXPECT_TRUE(shown("ArrowSet2"));

    const PointCollection& chain = *object("Route1_2").getComponent<PointCollection>();
    const double took = autopilotToTheHouse(90);
    ASSERT_GT(took, 0.0);
    // Every checkpoint was driven through: the chain is finished and the arrows have no target.
    EXPECT_EQ(PointCollection::Index, chain.Points.size() - 1);
    EXPECT_FALSE(PointCollection::ArrowRotationTarget);
    for (const auto& p : chain.Points) EXPECT_FALSE(p->activeSelf());
    const glm::vec3 door = object("Levels/Level2/DeliveryPoint").transform().position();
    EXPECT_LT(glm::distance(VehicleController::player->gameObject().transform().position(), door), 9.0f);

    // At the house the delivery completes the level: the cart is held back, the child walks up,
    // the jingle plays, and the panel shows 2 s after arrival.
    EXPECT_FLOAT_EQ(object("Carts/Cart1").getComponent<Rigidbody>()->drag, 10.0f);
    EXPECT_TRUE(object("Levels/Level2/DeliveryPoint/Boy").getComponent<Animator>()->getBool("Idle"));
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
    run(2.02);
    EXPECT_TRUE(shown("Canvas/Complete_Panel"));
    const std::string clockAtDelivery = object("Canvas/Clock/Time").getComponent<Text>()->text;
    EXPECT_EQ(object("Canvas/Complete_Panel/Card/TotalReward").getComponent<Text>()->text, "860");
    EXPECT_EQ(key("TotalSP"), 910);
    EXPECT_EQ(key("Levels"), 2);
    EXPECT_EQ(analytics.customNames().back(), "DeliveryLevelComplete 2");
    run(3);
    EXPECT_EQ(object("Canvas/Clock/Time").getComponent<Text>()->text, clockAtDelivery);

    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/Next"));
    run(1.1);
    EXPECT_EQ(key("LevelIndex"), 3);
    EXPECT_EQ(level().levelNumber(), 3);
    EXPECT_TRUE(shown("Levels/Level3"));
    EXPECT_TRUE(shown("Carts/Cart1"));
    EXPECT_TRUE(near(object("Carts/Cart1").transform().position(), {-552.63f, -0.273f, 638.9f}));
    EXPECT_EQ(analytics.customNames().back(), "DeliveryLevelStart 3");
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
    EXPECT_EQ(key("TotalSP"), 910);
    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// From the menu's level button to the paid completion, for each mode: the autopilot drives
// into the house with the town's traffic running.
TEST_F(LevelScene, EachModeIsPlayedFromTheMenuPressToThePaidCompletion) {
    struct Case {
        int mode;
        const char* button;
        const char* progress;
        int reward;  // level 1: 550 + 230
    };
    const Case cases[] = {{1, "Canvas/LevelSelectionPanel/Levels/Level1", "Levels", 780},
                          {2, "Canvas/LevelSelectionPanel2/Levels/Level1", "Levels2", 780}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        setKey("TotalSP", 20);
        setKey(c.progress, 0);
        setKey("ModeLockChk", 1);  // parking mode bought
        driver->load(scenes::kMainMenu);
        driver->step();
        ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
        ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
        ASSERT_TRUE(press(c.mode == 1 ? "Canvas/ModeSelection/Mode1" : "Canvas/ModeSelection/Mode2"));
        ASSERT_TRUE(press(c.button));
        ASSERT_TRUE(driver->runUntil([&] { return engine->activeSceneName() == scenes::kLevel; }, 3.0));
        loadedAt = engine->time().time;
        EXPECT_EQ(key("Mode"), c.mode);
        ASSERT_TRUE(shown("Traffic/Car0"));
        beginDrive();
        ASSERT_GT(autopilotToTheHouse(90.0), 0.0);
        ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 2.1));
        EXPECT_EQ(key("TotalSP"), 20 + c.reward);
        EXPECT_EQ(key("CartNo"), 0);
        EXPECT_EQ(key(c.progress), 1);
        EXPECT_EQ(scriptErrors(), 0);
    }
}

}  // namespace
}  // namespace jc::test
