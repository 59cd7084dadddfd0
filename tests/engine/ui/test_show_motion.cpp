#include "engine/ui/show_motion.hpp"

#include "engine/driver/frame_driver.hpp"
#include "engine/engine.hpp"

#include <gtest/gtest.h>

namespace jc {
namespace {

class ShowMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Page", [](Scene& s) {
            auto& page = s.create("Page");
            page.addComponent<ShowMotion>().duration = 0.2f;
            page.setActive(false);
        });
        engine.loadSceneNow("Page");
    }
    ShowMotion& motion() { return driver.component<ShowMotion>("Page"); }
    double now() { return engine.time().realtimeSinceStartup; }

    Engine engine;
    FrameDriver driver{engine, 0.05f};
};

// Fast at first, settling at the end: 1 - (1 - t)³ of the time gone, on real time.
TEST_F(ShowMotionTest, MovesOnRealTimeFromEachShowingAndEases) {
    driver.step(3);
    driver.object("Page").setActive(true);
    EXPECT_FLOAT_EQ(motion().progress(now(), -1e9), 0.0f);
    const struct {
        int frames;
        float progress;
    } steps[] = {{1, 1.0f - 0.75f * 0.75f * 0.75f}, {1, 0.875f}, {2, 1.0f}, {10, 1.0f}};
    for (const auto& s : steps) {
        driver.step(s.frames);
        EXPECT_NEAR(motion().progress(now(), -1e9), s.progress, 1e-4f);
    }
    // The game's time scale does not hold it back.
    driver.object("Page").setActive(false);
    Time::setTimeScale(0.0f);
    driver.object("Page").setActive(true);
    driver.step(2);
    EXPECT_NEAR(motion().progress(now(), -1e9), 0.875f, 1e-4f);
}

TEST_F(ShowMotionTest, APressOrNoDurationShowsItWhereItStops) {
    driver.object("Page").setActive(true);
    driver.step(1);
    EXPECT_LT(motion().progress(now(), -1e9), 1.0f);
    // A press after it was shown finishes it; one before it does not.
    EXPECT_FLOAT_EQ(motion().progress(now(), motion().shownAt()), 1.0f);
    EXPECT_LT(motion().progress(now(), motion().shownAt() - 0.01), 1.0f);
    motion().duration = 0.0f;
    EXPECT_FLOAT_EQ(motion().progress(now(), -1e9), 1.0f);
}

}  // namespace
}  // namespace jc
