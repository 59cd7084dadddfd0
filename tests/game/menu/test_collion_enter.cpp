// The daily reward wheel through the real "MainMenu", on days and times the test sets.
#include "support/menu_fixture.hpp"

#include "game/menu/collion_enter.hpp"
#include "game/state/save_keys.hpp"
#include "support/screen_box.hpp"

namespace jc::test {
namespace {

class DailyWheel : public MenuFixture {
protected:
    const std::string kInfo = "Canvas/DailyPanel/Info/";

    CollionEnter& wheel() const { return component<CollionEnter>("DailyWheel"); }
    std::string dayCount() const { return text(kInfo + "NextDay"); }
    bool available() const { return component<Button>(kInfo + "SpinButton").interactable; }

    // Opens the wheel's page, spins and waits for the stop on the prize; the coins it paid.
    int spinToTheStop() {
        const int before = key(keys::kTotalSP);
        EXPECT_TRUE(press("Canvas/MenuPanel/Daily"));
        EXPECT_TRUE(press(kInfo + "SpinButton"));
        EXPECT_TRUE(runUntil([&] { return shown("Canvas/ClamPanal"); }, 40.0)) << "the wheel did not stop";
        EXPECT_TRUE(press("Canvas/ClamPanal/Card/OK"));
        EXPECT_TRUE(press("Canvas/DailyPanel/Back"));
        return key(keys::kTotalSP) - before;
    }
    // The segment under the pointer, whose label the stop hid.
    GameObject* stoppedSegment() const {
        for (const auto& seg : object("Canvas/DailyPanel/SpinRing").children())
            if (!seg->children().front()->activeSelf()) return seg.get();
        return nullptr;
    }
    std::string stoppedOn() const {
        const GameObject* seg = stoppedSegment();
        return seg ? seg->children().front()->getComponent<Text>()->text : "";
    }
    // The game as saved on disk at this moment, as the next run of the app would read it.
    std::map<std::string, int, std::less<>> onDisk() const {
        return Store::openReadOnly(dir / "save.txt", [](const std::string&) {})->snapshot();
    }
};

TEST_F(DailyWheel, TheFirstStartEverOnTheTenthOffersDayOneAndPaysFifty) {
    setDate(2026, 12, 10, 10, 30, 15);
    openMenu();
    EXPECT_EQ(key(keys::kTimeToSpin), 1);
    EXPECT_EQ(key(keys::kCurrentDay), 10);
    EXPECT_EQ(key(keys::kSpinDay), 9);
    EXPECT_EQ(dayCount(), "第 1 天奖励");
    EXPECT_TRUE(available());
    EXPECT_TRUE(object(kInfo + "CLIKtEXT").activeSelf());
    EXPECT_EQ(spinToTheStop(), 50);
    EXPECT_EQ(coinLabel(), "50");
    EXPECT_EQ(text("Canvas/ClamPanal/Card/ClamText"), "50");
    EXPECT_EQ(stoppedOn(), "50");
    EXPECT_EQ(dayCount(), "第 2 天奖励");
    EXPECT_FALSE(available());
    EXPECT_EQ(key(keys::kTimeToSpin), 2);
    run(0.1);
    EXPECT_EQ(text(kInfo + "ReminingTime"), "13:29:45");
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(DailyWheel, SevenDaysPayTheSequenceAndTheEighthStartsItAgain) {
    const int expected[] = {50, 100, 50, 200, 300, 500, 1000, 50};
    for (int d = 0; d < 8; ++d) {
        setDate(2026, 12, 10 + d);
        openMenu();
        EXPECT_EQ(dayCount(), "第 " + (d == 7 ? "1" : std::to_string(d + 1)) + " 天奖励") << "day " << d + 1;
        EXPECT_EQ(spinToTheStop(), expected[d]) << "day " << d + 1;
        EXPECT_EQ(stoppedOn(), std::to_string(expected[d])) << "day " << d + 1;
        if (d == 6) {
            EXPECT_EQ(key(keys::kTimeToSpin), 1);
            EXPECT_EQ(dayCount(), "第 1 天奖励");
        }
    }
    EXPECT_EQ(key(keys::kSpinDay), 16);
}

TEST_F(DailyWheel, ReturningAfterThreeDaysCountsTheDaysButPaysTheNextStep) {
    setDate(2026, 12, 10);
    openMenu();
    spinToTheStop();
    setDate(2026, 12, 13);
    openMenu();
    EXPECT_EQ(dayCount(), "第 4 天奖励");
    EXPECT_EQ(spinToTheStop(), 100);
}

TEST_F(DailyWheel, TheSameDayAgainShowsTheUsedWheelAndPaysNothing) {
    setDate(2026, 12, 10, 9);
    openMenu();
    spinToTheStop();
    setDate(2026, 12, 10, 22, 15, 0);
    openMenu();
    EXPECT_FALSE(available());
    EXPECT_FALSE(object(kInfo + "CLIKtEXT").activeSelf());
    EXPECT_EQ(dayCount(), "第 2 天奖励");
    EXPECT_FALSE(press(kInfo + "SpinButton"));
    run(0.1);
    EXPECT_EQ(text(kInfo + "ReminingTime"), "1:45:0");
    EXPECT_EQ(key(keys::kTotalSP), 50);
}

// A player who taps PLAY (or anything else that loads the menu again) before DAILY REWARD keeps
// the day's spin; once used it is used for the rest of the day, and the next day brings one
// spin, not one for each day missed.
TEST_F(DailyWheel, TheDaysSpinWaitsOverMenuLoadsUntilItIsUsed) {
    setDate(2026, 12, 10, 9);
    openMenu();
    toDeliveryLevels();
    for (int load = 2; load <= 3; ++load) {
        setDate(2026, 12, 10, 9 + load);
        openMenu();
        EXPECT_TRUE(available()) << "load " << load;
        EXPECT_EQ(dayCount(), "第 1 天奖励") << "load " << load;
    }
    EXPECT_EQ(spinToTheStop(), 50);
    openMenu();
    EXPECT_FALSE(available());
    EXPECT_FALSE(press(kInfo + "SpinButton"));
    // The 11th goes by with two menu loads and no spin; on the 12th the wheel offers one spin.
    setDate(2026, 12, 11);
    openMenu();
    openMenu();
    EXPECT_TRUE(available());
    setDate(2026, 12, 12);
    openMenu();
    EXPECT_TRUE(available());
    EXPECT_EQ(dayCount(), "第 3 天奖励");
    EXPECT_EQ(spinToTheStop(), 100);
    openMenu();
    EXPECT_FALSE(available());
    EXPECT_EQ(key(keys::kTotalSP), 150);
}

// What saves written before the last spin's day was kept mean: a spin that became available on
// an earlier day is new today; one that became available today was used or lost then, as before.
TEST_F(DailyWheel, OlderSavesKeepWhatTheyMeant) {
    const int today = CollionEnter::dayNumber({2026, 12, 10});
    struct Case {
        const char* what;
        KeyValues keys;
        bool available;
    };
    const Case cases[] = {
        {"old save, available today",
         {{keys::kCurrentDay, 10}, {keys::kCurrentDate, today}, {keys::kSpinDate, today - 2}},
         false},
        {"old save, from yesterday",
         {{keys::kCurrentDay, 9}, {keys::kCurrentDate, today - 1}, {keys::kSpinDate, today - 2}},
         true},
        {"available today, unused",
         {{keys::kCurrentDay, 10},
          {keys::kCurrentDate, today},
          {keys::kSpinDate, today - 2},
          {keys::kSpinUsedDate, today - 1}},
         true},
        {"available today, used",
         {{keys::kCurrentDay, 10},
          {keys::kCurrentDate, today},
          {keys::kSpinDate, today - 2},
          {keys::kSpinUsedDate, today}},
         false},
    };
    // One save for all: the old-save cases come first, before anything has written the key.
    ASSERT_FALSE(engine->store().hasKey(keys::kSpinUsedDate));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openMenu(c.keys);
        EXPECT_EQ(available(), c.available);
        openMenu();
        EXPECT_EQ(available(), c.available) << "a second load the same day";
    }
}

// The spin counts as used from the press: the save on disk has it (and its coins) before the
// wheel stops, so a menu load or a lost process during the turn gives no second spin. The coin
// counter shows the new total when the wheel stops on the prize.
TEST_F(DailyWheel, TheSpinIsSavedAtThePressAndTheCounterMovesAtTheStop) {
    setDate(2026, 12, 10);
    openMenu({{keys::kTotalSP, 1000}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Daily"));
    ASSERT_TRUE(press(kInfo + "SpinButton"));
    const auto saved = onDisk();
    EXPECT_EQ(saved.at(std::string(keys::kSpinUsedDate)), CollionEnter::dayNumber({2026, 12, 10}));
    EXPECT_EQ(saved.at(std::string(keys::kTotalSP)), 1050);
    run(1.0);
    ASSERT_FALSE(shown("Canvas/ClamPanal"));
    EXPECT_EQ(coinLabel(), "1000") << "the counter waits for the wheel";
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/ClamPanal"); }, 40.0));
    EXPECT_EQ(coinLabel(), "1050");
    openMenu();
    EXPECT_FALSE(available());

    // Leaving the page while the wheel turns shows the paid coins at once.
    setDate(2026, 12, 11);
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Daily"));
    ASSERT_TRUE(press(kInfo + "SpinButton"));
    ASSERT_TRUE(press("Canvas/DailyPanel/Back"));
    driver->step();
    EXPECT_EQ(coinLabel(), "1150");
}

// Before the first spin the wheel shows no prize and no countdown caption without its time;
// after the stop the prize stands on the segment it stopped at and the countdown has its time.
TEST_F(DailyWheel, ThePanelShowsOnlyWhatHasAValue) {
    setDate(2026, 12, 10, 10, 30, 15);
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Daily"));
    for (const char* part :
         {"Canvas/DailyPanel/SpinDeilyCoins", "Canvas/DailyPanel/Info/NextSpin", "Canvas/DailyPanel/Info/ReminingTime"})
        EXPECT_FALSE(shown(part)) << part;
    ASSERT_TRUE(press(kInfo + "SpinButton"));
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/ClamPanal"); }, 40.0));
    EXPECT_TRUE(shown(kInfo + "NextSpin"));
    EXPECT_TRUE(shown(kInfo + "ReminingTime"));
    EXPECT_EQ(text(kInfo + "ReminingTime"), "13:29:45") << "the time shows with the caption";
    driver->step();  // the segments take their places for the frame
    const GameObject* seg = stoppedSegment();
    ASSERT_NE(seg, nullptr);
    const Rect slot = screenBox(*seg);
    const Rect prize = screenBox(object("Canvas/DailyPanel/SpinDeilyCoins"));
    EXPECT_NEAR(prize.x + prize.width / 2, slot.x + slot.width / 2, 1.0f);
    EXPECT_NEAR(prize.y + prize.height / 2, slot.y + slot.height / 2, 1.0f);
    // A later load of the same day shows the used wheel with its time at once.
    openMenu();
    EXPECT_TRUE(object(kInfo + "NextSpin").activeSelf());
    EXPECT_NE(text(kInfo + "ReminingTime"), "");
}

TEST_F(DailyWheel, TheCountdownReachesMidnight) {
    setDate(2026, 12, 10);
    openMenu({{keys::kCurrentDay, 10}, {keys::kCurrentDate, CollionEnter::dayNumber({2026, 12, 10})}});
    struct Case {
        int h, m, s;
        const char* shows;
    };
    for (const Case c : {Case{23, 59, 30, "0:0:30"}, Case{0, 0, 0, "24:0:0"}, Case{10, 30, 15, "13:29:45"}}) {
        setDate(2026, 12, 10, c.h, c.m, c.s);
        run(0.04);
        EXPECT_EQ(text(kInfo + "ReminingTime"), c.shows);
    }
}

TEST_F(DailyWheel, AChangeOfMonthIsANewDayAndStillPaysOnceADay) {
    setDate(2026, 1, 31);
    openMenu();
    EXPECT_EQ(spinToTheStop(), 50);
    setDate(2026, 2, 1);
    openMenu();
    EXPECT_TRUE(available());
    EXPECT_EQ(dayCount(), "第 2 天奖励");
    EXPECT_EQ(spinToTheStop(), 100);
    EXPECT_EQ(key(keys::kCurrentDay), 1);
    openMenu();
    EXPECT_FALSE(available());
    EXPECT_EQ(dayCount(), "第 3 天奖励");
    // A month away, back on the same day of the month: a new day, and the count starts again.
    setDate(2026, 3, 1);
    openMenu();
    EXPECT_TRUE(available());
    EXPECT_EQ(dayCount(), "第 1 天奖励");
    EXPECT_EQ(key(keys::kSpinDay), 0);
    EXPECT_EQ(spinToTheStop(), 50);
    // New Year's Day after New Year's Eve.
    setDate(2026, 12, 31);
    openMenu();
    spinToTheStop();
    setDate(2027, 1, 1);
    openMenu();
    EXPECT_TRUE(available());
    EXPECT_EQ(dayCount(), "第 2 天奖励");
}

TEST_F(DailyWheel, ASaveWithOnlyTheDaysOfTheMonthIsReadAsTheLatestSuchDays) {
    // Spun on 31 January (day 4 of a count from 28 January); now it is 1 February.
    setDate(2026, 2, 1);
    openMenu({{keys::kCurrentDay, 31}, {keys::kSpinDay, 27}, {keys::kTimeToSpin, 5}});
    EXPECT_TRUE(available());
    EXPECT_EQ(dayCount(), "第 5 天奖励");
    EXPECT_EQ(spinToTheStop(), 300);
    EXPECT_EQ(key(keys::kCurrentDate), CollionEnter::dayNumber({2026, 2, 1}));
}

TEST_F(DailyWheel, SlowAndFastStartsBothStopOnThePrize) {
    for (float speed : {1.0f, 5.0f}) {
        SCOPED_TRACE(speed);
        // A day after the last spin, on step 4 of the sequence.
        openMenu({{keys::kCurrentDay, 1}, {keys::kCurrentDate, 0}, {keys::kTimeToSpin, 4}, {keys::kTotalSP, 0}});
        ASSERT_TRUE(press("Canvas/MenuPanel/Daily"));
        ASSERT_TRUE(press(kInfo + "SpinButton"));
        wheel().spinspeed = speed;
        // A second press while the wheel turns pays nothing more.
        press(kInfo + "SpinButton");
        ASSERT_TRUE(runUntil([&] { return shown("Canvas/ClamPanal"); }, 40.0));
        EXPECT_EQ(key(keys::kTotalSP), 200);
        EXPECT_EQ(stoppedOn(), "200");
        EXPECT_FLOAT_EQ(wheel().spinspeed, 0.0f);
        EXPECT_EQ(text("Canvas/DailyPanel/SpinDeilyCoins"), "200");
        EXPECT_TRUE(shown("Canvas/DailyPanel/SpinDeilyCoins"));
    }
}

}  // namespace
}  // namespace jc::test
