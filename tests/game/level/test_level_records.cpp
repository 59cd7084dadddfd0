#include "game/level/level_records.hpp"

#include "game/state/save_keys.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

using records::StarRule;

TEST(LevelRecords, StarsGoByTheShareOfTheClockLeftAtTheHouse) {
    const StarRule rule{0.15f, 0.3f};
    struct Case {
        double drive;
        int clock;
        int stars;
    };
    const Case cases[] = {
        {10.0, 100, 3},   // 90 % left
        {70.0, 100, 3},   // exactly 30 % left
        {70.1, 100, 2},   // just under
        {85.0, 100, 2},   // exactly 15 % left
        {85.1, 100, 1},   // just under
        {100.0, 100, 1},  // the clock at 00:00
        {101.9, 100, 1},  // the two ticks after it, before the level fails
        {0.0, 34, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(records::starsFor(c.drive, c.clock, rule), c.stars) << c.drive;
    // A clock of no length, or a time that is no number, still earns the win its one star.
    EXPECT_EQ(records::starsFor(1.0, 0, rule), 1);
    EXPECT_EQ(records::starsFor(std::nan(""), 50, rule), 1);
}

TEST(LevelRecords, TimesReadAsMinutesSecondsAndTenths) {
    const std::pair<int, const char*> cases[] = {{14440, "0:14.4"}, {14450, "0:14.5"}, {59960, "1:00.0"},
                                                 {65300, "1:05.3"}, {1, "0:00.0"},     {3600000, "60:00.0"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(records::timeText(ms), text) << ms;
}

// The records live in the real save file: what a win keeps is there after the store is opened
// again, and each mode's level has its own.
TEST(LevelRecords, AWinKeepsTheBestTimeAndTheMostStarsOfItsLevelAndMode) {
    TempFolder dir;
    auto store = Store::open(dir / "save.txt", [](const std::string&) {});
    // A save from before records were kept: the level is done, but has no stars and no time.
    store->setInt(keys::kLevels, 4);
    EXPECT_EQ(records::bestOf(*store, 1, 3).stars, 0);
    EXPECT_EQ(records::bestOf(*store, 1, 3).millis, 0);

    const records::Win first = records::recordWin(*store, 1, 3, 31.4567, 2);
    EXPECT_TRUE(first.firstTime());
    EXPECT_TRUE(first.bestTime());
    EXPECT_FALSE(first.newBest) << "a first win sets the best time without announcing it";
    EXPECT_EQ(first.millis, 31457);

    const records::Win slower = records::recordWin(*store, 1, 3, 40.0, 1);
    EXPECT_FALSE(slower.bestTime());
    EXPECT_EQ(slower.before.millis, 31457);
    EXPECT_EQ(slower.before.stars, 2);

    const records::Win faster = records::recordWin(*store, 1, 3, 25.0, 3);
    EXPECT_TRUE(faster.newBest);
    EXPECT_EQ(store->getInt("BestTime1_3"), 25000);
    EXPECT_EQ(store->getInt("Stars1_3"), 3);

    // A slower win with fewer stars leaves both; the other mode's level 3 is untouched.
    records::recordWin(*store, 1, 3, 30.0, 2);
    EXPECT_EQ(store->getInt("BestTime1_3"), 25000);
    EXPECT_EQ(store->getInt("Stars1_3"), 3);
    EXPECT_FALSE(store->hasKey("BestTime2_3"));

    ASSERT_TRUE(store->commitNow());
    store.reset();
    auto again = Store::open(dir / "save.txt", [](const std::string&) {});
    EXPECT_EQ(records::bestOf(*again, 1, 3).millis, 25000);
    EXPECT_EQ(records::bestOf(*again, 1, 3).stars, 3);
}

// Values edited by hand out of range read as no record: a negative or zero best time would be
// one no drive could beat, a star count of 7 one no card could show.
TEST(LevelRecords, StoredValuesOutOfRangeReadAsNoRecord) {
    auto store = Store::inMemory();
    store->setInt("BestTime2_5", -40);
    store->setInt("Stars2_5", 7);
    EXPECT_EQ(records::bestOf(*store, 2, 5).millis, 0);
    EXPECT_EQ(records::bestOf(*store, 2, 5).stars, 0);
    const records::Win w = records::recordWin(*store, 2, 5, 12.0, 9);
    EXPECT_TRUE(w.firstTime());
    EXPECT_EQ(store->getInt("BestTime2_5"), 12000);
    EXPECT_EQ(store->getInt("Stars2_5"), 3);
}

}  // namespace
}  // namespace jc::test
