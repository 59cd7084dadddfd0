/*
 * Builds a small scene by hand, with a Level1Script and the objects it refers to, and checks which
 * of them are active as time passes. SetUp loads the scene and runs one step; each test then moves
 * time on with the driver, calls Receive or Busy as the player's answer, and reads the result by
 * object name.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/level/level1_script.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

// A two-level layout: the script on the first level object, the panels beside it.
class Level1ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Two", [](Scene& s) {
            auto& level1 = s.create("Level1");
            auto& script = level1.addComponent<Level1Script>();
            // Activity is set before the Ref is handed out, so the script starts from exactly
            // these states.
            auto make = [&](const char* name, bool active) {
                auto& go = s.create(name);
                go.setActive(active);
                return Ref<GameObject>(go);
            };
            script.Level1 = level1;
            script.Level2 = make("Level2", false);
            script.TimePannel = make("TimePannel", false);
            script.OpenClosePannel = make("OpenClosePannel", false);
            script.Time = make("Time", false);
            script.MapCamera = make("MapCamera", true);
            script.CallPanel = make("CallPanel", false);
            script.LevelComplete = make("LevelComplete", false);
            script.Arrow = make("Arrow", false);
            script.PointCollision = make("PointCollision", false);
        });
        driver.load("Two");
        driver.step();
    }
    // Looked up by name on each call, so no reference is kept between steps.
    Level1Script& script() { return driver.component<Level1Script>("Level1"); }
    bool shown(const char* path) { return driver.object(path).activeSelf(); }

    // The driver is built from the engine, so the engine must stay declared first.
    Engine engine;
    FrameDriver driver{engine, 0.1f};
};

TEST_F(Level1ScriptTest, TheCallComesSevenSecondsIn) {
    // Stops just short of the ring; the next 0.2 makes 6.8 + 0.2 = 7.0.
    driver.runFor(6.8);
    EXPECT_FALSE(shown("CallPanel"));
    driver.runFor(0.2);
    EXPECT_TRUE(shown("CallPanel"));
    EXPECT_TRUE(shown("LevelComplete"));
}

TEST_F(Level1ScriptTest, AnsweringShowsClockAndGuidance) {
    driver.runFor(7.0);
    script().Receive();
    for (const char* on : {"TimePannel", "Arrow", "PointCollision", "Time"}) EXPECT_TRUE(shown(on)) << on;
    EXPECT_FALSE(shown("MapCamera"));
    EXPECT_FALSE(shown("CallPanel"));
    EXPECT_TRUE(shown("LevelComplete"));
}

TEST_F(Level1ScriptTest, RejectingMovesOnToTheSecondLevelTwoSecondsLater) {
    driver.runFor(7.0);
    script().Busy();
    EXPECT_FALSE(shown("CallPanel"));
    EXPECT_FALSE(shown("LevelComplete"));
    EXPECT_FALSE(shown("MapCamera"));
    EXPECT_TRUE(shown("OpenClosePannel"));
    // Level1 must survive until 1.9 + 0.1 = 2.0 s after the rejection.
    driver.runFor(1.9);
    EXPECT_TRUE(shown("Level1"));
    driver.runFor(0.1);
    EXPECT_TRUE(shown("Level2"));
    EXPECT_FALSE(shown("Level1"));
    EXPECT_FALSE(shown("OpenClosePannel"));
}

}  // namespace
}  // namespace jc::test
