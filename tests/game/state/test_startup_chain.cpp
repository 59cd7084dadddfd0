/*
 * Plays the start-up scenes in fixed steps of 0.01 s and checks when each scene gives way to the
 * next, and what analytics hears on the way. The fixture puts a recorder in place before it loads
 * the first registered scene, so the events of the whole chain are caught.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/state/scene_names.hpp"
#include "platform/analytics/analytics.hpp"
#include "scenes/scenes.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

class StartupChain : public ::testing::Test {
protected:
    void SetUp() override {
        Analytics::setCurrent(&analytics);
        registerGameScenes(engine);
        driver.load(engine.sceneNames().front());
    }
    // The recorder is a member of the fixture and dies after this call, so the global pointer to
    // it is cleared first.
    void TearDown() override { Analytics::setCurrent(nullptr); }

    RecordingAnalytics analytics;
    Engine engine;
    FrameDriver driver{engine, 0.01f};
};

TEST_F(StartupChain, OpensTheMenuAboutOneSecondAfterStartWithoutInput) {
    EXPECT_EQ(engine.activeSceneName(), scenes::kStartup);
    driver.step(99);
    EXPECT_EQ(engine.activeSceneName(), scenes::kStartup);
    driver.step(1);  // t = 1.00 s: "Load" replaces the start-up scene
    EXPECT_EQ(engine.activeSceneName(), scenes::kLoad);
    driver.step(1);  // "Load" is shown for a single frame
    EXPECT_EQ(engine.activeSceneName(), scenes::kMainMenu);
    EXPECT_EQ(analytics.customNames(), (std::vector<std::string>{"Version 16"}));
}

TEST_F(StartupChain, VersionEventIsSentOncePerPassThroughLoad) {
    // 100 steps reach "Load" and one more the menu; loading "Load" again by hand then makes the
    // second pass.
    driver.step(101);
    engine.loadScene(scenes::kLoad);
    driver.step(3);
    EXPECT_EQ(engine.activeSceneName(), scenes::kMainMenu);
    EXPECT_EQ(analytics.customNames(), (std::vector<std::string>{"Version 16", "Version 16"}));
}

TEST_F(StartupChain, TheLoaderWaitsGameTime) {
    Time::setTimeScale(0.5f);
    // At half speed 150 steps are only 0.75 s of game time; the 50 after them bring it to 1.00 s.
    driver.step(150);
    EXPECT_EQ(engine.activeSceneName(), scenes::kStartup);
    driver.step(50);
    EXPECT_EQ(engine.activeSceneName(), scenes::kLoad);
}

TEST_F(StartupChain, ADelayedCallStartedBeforeASynchronousLoadNeverRuns) {
    // The start-up loader's own "Load" call is pending; replacing its scene first cancels it.
    engine.loadScene(scenes::kMainMenu);
    driver.step(1);
    // Two seconds, twice the loader's delay, so a call that had survived would have shown itself.
    driver.step(200);
    EXPECT_EQ(engine.activeSceneName(), scenes::kMainMenu);
    EXPECT_TRUE(analytics.customNames().empty());
}

}  // namespace
}  // namespace jc::test
