#include "game/level/clock_warning.hpp"

#include "game/level/game_time.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/sound_names.hpp"
#include "support/level_fixture.hpp"

namespace jc::test {
namespace {

using ClockWarningTest = LevelFixture;

int played(Engine& e, std::string_view clip) {
    int n = 0;
    for (const OneShot& s : e.audio().oneShots) n += s.clip == clip ? 1 : 0;
    return n;
}

// A clock of 14 s run out: silent and white until 10 s are left, then a tick a second, red on
// every tick, and when time is up the falling call, once, with the failed panel.
TEST_F(ClockWarningTest, TheLastTenSecondsTickAndFlashAndTimeUpSoundsOnce) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    GameTime& clock = *object("LevelTimer").getComponent<GameTime>();
    const ClockWarning& warning = *object("LevelTimer").getComponent<ClockWarning>();
    Text& label = *clock.TimeR;
    clock.Seconds = 14;
    beginDrive();
    const Color normal = label.color;
    const int size = label.fontSize;
    ASSERT_TRUE(driver->runUntil([&] { return clock.Seconds == 11; }, 5.0));
    EXPECT_FALSE(warning.warning());
    EXPECT_EQ(played(*engine, sounds::kTick), 0);
    ASSERT_TRUE(driver->runUntil([&] { return clock.Seconds == 10; }, 1.1));
    driver->step();
    EXPECT_TRUE(warning.warning());
    EXPECT_EQ(played(*engine, sounds::kTick), 1);
    EXPECT_EQ(label.color, warning.warnColor) << "red as the second ticks";
    EXPECT_GE(label.fontSize, size + 4) << "and swollen";
    run(0.7);
    EXPECT_EQ(label.color, normal) << "and back between the ticks";
    EXPECT_EQ(label.fontSize, size);
    // 10 ... 0 and the two past it (the display holds 00:00) tick; the last fails the level.
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/OverPanel"); }, 13.0));
    driver->step();
    EXPECT_TRUE(warning.timeUp());
    EXPECT_EQ(played(*engine, sounds::kTick), 12);
    EXPECT_EQ(played(*engine, sounds::kTimeUp), 1);
    EXPECT_EQ(label.color, warning.warnColor);
    run(3.0);
    EXPECT_EQ(played(*engine, sounds::kTimeUp), 1);
    EXPECT_EQ(played(*engine, sounds::kTick), 12);
    EXPECT_EQ(scriptErrors(), 0);
}

// Won with 5 s left: the ticking stops and the display goes back to its own colour.
TEST_F(ClockWarningTest, AWinInTheLastSecondsStopsTheTickingAndTheRed) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    GameTime& clock = *object("LevelTimer").getComponent<GameTime>();
    clock.Seconds = 8;
    beginDrive();
    const Color normal = clock.TimeR->color;
    ASSERT_TRUE(driver->runUntil([&] { return clock.Seconds == 5; }, 4.0));
    const int ticks = played(*engine, sounds::kTick);
    EXPECT_GE(ticks, 3);
    ASSERT_TRUE(deliver());
    run(6.0);
    EXPECT_LE(played(*engine, sounds::kTick), ticks + 2) << "none once the level is won";
    EXPECT_EQ(played(*engine, sounds::kTimeUp), 0);
    EXPECT_EQ(clock.TimeR->color, normal);
    EXPECT_FALSE(object("LevelTimer").getComponent<ClockWarning>()->warning());
}

}  // namespace
}  // namespace jc::test
