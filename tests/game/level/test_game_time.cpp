#include "support/level_fixture.hpp"

#include "game/level/game_time.hpp"
#include "game/state/save_keys.hpp"
#include "scenes/level_data.hpp"

namespace jc::test {
namespace {

class GameTimeTest : public LevelFixture {
protected:
    // A mode 1 level whose call has been answered; the clock has just been switched on. Frames
    // of 1/8 s keep the one-second ticks exact.
    void answeredLevel(int limit) {
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
        driver->setFrameSeconds(0.125f);
        runUntilSinceLoad(6.25);
        ASSERT_TRUE(shown("Canvas/CallPanel"));
        clock().Seconds = limit;
        ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    }
    GameTime& clock() { return *object("LevelTimer").getComponent<GameTime>(); }
    std::string display() { return object("Canvas/Clock/Time").getComponent<Text>()->text; }
    // The display once a second for `seconds` seconds, starting with what it shows now.
    std::vector<std::string> displayEverySecond(int seconds) {
        std::vector<std::string> seen{display()};
        for (int i = 0; i < seconds; ++i) {
            driver->step(8);
            seen.push_back(display());
        }
        return seen;
    }
};

TEST(GameTimeFormat, MinutesAndSecondsEachWithTwoDigitsAndTheirOwnSign) {
    const std::pair<int, const char*> cases[] = {{125, "02:05"}, {60, "01:00"},    {0, "00:00"},     {-1, "00:-01"},
                                                 {59, "00:59"},  {-61, "-01:-01"}, {6000, "100:00"}, {120, "02:00"}};
    for (const auto& [s, want] : cases) EXPECT_EQ(GameTime::format(s), want) << s;
}

// The clock reads the limit the moment the call is answered (not a blank panel), then the
// seconds left; behind "Time is up!" it reads 00:00.
TEST_F(GameTimeTest, LimitThreeShowsEachSecondLeftAndFailsTwoTicksAfterZero) {
    answeredLevel(3);
    EXPECT_TRUE(shown("Canvas/Clock"));
    EXPECT_EQ(display(), "00:03");
    driver->step(7);
    EXPECT_EQ(display(), "00:03");
    driver->step(1);  // 1 s after the clock started
    EXPECT_EQ(display(), "00:02");
    EXPECT_EQ(displayEverySecond(4), (std::vector<std::string>{"00:02", "00:01", "00:00", "00:00", "00:00"}));
    // The last of these, 5 s after the start, is the failure.
    EXPECT_TRUE(shown("Canvas/OverPanel"));
    EXPECT_FALSE(level().OnlyOnce);
    EXPECT_EQ(clock().Seconds, -2);
    EXPECT_TRUE(cartFrozen()) << "the cart coasts on behind the card";
    driver->step(40);
    EXPECT_EQ(display(), "00:00");
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(GameTimeTest, NotFailedOneFrameEarly) {
    answeredLevel(3);
    driver->step(39);
    EXPECT_FALSE(shown("Canvas/OverPanel"));
    driver->step(1);
    EXPECT_TRUE(shown("Canvas/OverPanel"));
}

TEST_F(GameTimeTest, TheFirstValueOfLimit125Is0205) {
    answeredLevel(125);
    EXPECT_EQ(display(), "02:05");
    driver->step(8);
    EXPECT_EQ(display(), "02:04");
}

TEST_F(GameTimeTest, PauseHoldsTheClockAndTheFrameAfterResumeTicksAtOnce) {
    answeredLevel(60);
    driver->step(20);  // 2.5 s: ticks at 1 s and 2 s
    EXPECT_EQ(display(), "00:58");
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    driver->step(80);  // 10 s paused
    EXPECT_EQ(display(), "00:58");
    EXPECT_EQ(clock().Seconds, 58);
    EXPECT_GT(clock().at, 10.0f);
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Resume"));
    driver->step(1);
    EXPECT_EQ(display(), "00:57");
    EXPECT_EQ(clock().at, 0.0f);
}

TEST_F(GameTimeTest, ALongFrameCountsAsOneSecond) {
    answeredLevel(30);
    driver->step(1, 3.0f);
    EXPECT_EQ(display(), "00:29");
    EXPECT_EQ(clock().Seconds, 29);
}

TEST_F(GameTimeTest, FailsTwoSecondsAfterTheLimitAtAnyFrameRate) {
    constexpr int kLimit = 20;
    for (const int fps : {30, 50, 60, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        TearDown();
        SetUp();
        answeredLevel(kLimit);
        const float dt = 1.0f / static_cast<float>(fps);
        driver->setFrameSeconds(dt);
        int frames = 0;
        while (!shown("Canvas/OverPanel") && frames < (kLimit + 4) * fps) {
            driver->step();
            ++frames;
        }
        EXPECT_NEAR(frames * static_cast<double>(dt), kLimit + 2.0, dt);
    }
}

TEST_F(GameTimeTest, CompletionFreezesTheClockAndNoFailureFollows) {
    answeredLevel(12);
    driver->step(16);
    ASSERT_TRUE(deliver());
    const std::string held = display();
    driver->step(8 * 30);
    EXPECT_EQ(display(), held);
    EXPECT_TRUE(shown("Canvas/Complete_Panel"));
    EXPECT_FALSE(shown("Canvas/OverPanel"));
}

// The scene sets the clock of the level being played from its route in the level file.
TEST_F(GameTimeTest, TheSceneSetsTheClockOfTheLevelBeingPlayed) {
    const scenes::LevelData& levels = scenes::gameLevelData();
    EXPECT_LT(levels.route(1, 1).clockSeconds, levels.route(1, 20).clockSeconds);
    struct Case {
        int mode, level;
    };
    for (const Case c : {Case{1, 1}, Case{1, 20}, Case{2, 7}}) {
        startLevel({{keys::kMode, c.mode},
                    {keys::kLevelIndex, c.mode == 1 ? c.level : 0},
                    {keys::kLevelIndex2, c.mode == 2 ? c.level : 0}});
        EXPECT_EQ(clock().Seconds, levels.route(c.mode, c.level).clockSeconds) << c.mode << " " << c.level;
    }
}

}  // namespace
}  // namespace jc::test
