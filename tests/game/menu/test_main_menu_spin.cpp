// The lucky spin and the coin video through the real "MainMenu".
#include "support/menu_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"

namespace jc::test {
namespace {

using LuckySpin = MenuFixture;

TEST_F(LuckySpin, EachSlotPaysItsPrize) {
    openMenu({{keys::kTotalSP, 7}});
    struct Case {
        int slot;
        const char* text;
        int coins;
    };
    int total = 7;
    // Slots 0 to 6 pay, and slot 6 pays 300 like slot 3. The indices 7 and -1 are out of range and
    // pay nothing, and their text is still ": 300" because slot 6 wrote it last, so the order of
    // the cases matters.
    for (const Case c : {Case{0, ": 50", 50}, Case{1, ": 100", 100}, Case{2, ": 200", 200}, Case{3, ": 300", 300},
                         Case{4, ": 500", 500}, Case{5, ": 1000", 1000}, Case{6, ": 300", 300}, Case{7, ": 300", 0},
                         Case{-1, ": 300", 0}}) {
        // Sets the slot by hand and calls the payout directly, which skips the wheel and its wait
        // and makes each prize testable.
        menu().SpinIndex = c.slot;
        menu().SpinAdd();
        total += c.coins;
        EXPECT_EQ(key(keys::kTotalSP), total) << c.slot;
        EXPECT_EQ(coinLabel(), std::to_string(total)) << c.slot;
        EXPECT_EQ(menu().SpinGiftText->text, c.text) << c.slot;
        EXPECT_EQ(MainMenuScript::SpinTurn, 1);
    }
    EXPECT_EQ(menu().SpinValues.size(), 7);
}

TEST_F(LuckySpin, TheSpinPaysFiveSecondsLaterEvenWhenThePlayerHasGoneBack) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Spin"));
    EXPECT_TRUE(shown("Canvas/SpinPanel"));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
    ASSERT_TRUE(press("Canvas/SpinPanel/InnerSpin"));
    EXPECT_FALSE(component<Button>("Canvas/SpinPanel/InnerSpin").interactable);
    // The button is switched off for the length of the spin, so a second press cannot start
    // another payout.
    EXPECT_FALSE(press("Canvas/SpinPanel/InnerSpin"));
    EXPECT_TRUE(component<Animator>("Canvas/SpinPanel/Wheel").enabled());
    run(1.0);
    ASSERT_TRUE(press("Canvas/SpinPanel/Back"));
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    // With the second already run this makes 4.9 seconds, and the next 0.2 pass the five. The wait
    // has to go on although the spin page was closed after one second.
    run(3.9);
    EXPECT_EQ(key(keys::kTotalSP), 0);
    EXPECT_FALSE(shown("Canvas/ClamPanal"));
    run(0.2);
    EXPECT_TRUE(shown("Canvas/ClamPanal"));
    const int prizes[] = {50, 100, 200, 300, 500, 1000, 300};
    // The slot is chosen by the game, so the test reads it back and looks up the prize instead of
    // expecting a fixed sum.
    EXPECT_EQ(key(keys::kTotalSP), prizes[menu().SpinIndex]);
    EXPECT_EQ(coinLabel(), std::to_string(prizes[menu().SpinIndex]));
    EXPECT_FALSE(component<Animator>("Canvas/SpinPanel/Wheel").enabled());
    EXPECT_FALSE(component<Button>("Canvas/MenuPanel/Spin").interactable);
    ASSERT_TRUE(press("Canvas/ClamPanal/Card/OK"));
    EXPECT_FALSE(shown("Canvas/ClamPanal"));
}

TEST_F(LuckySpin, OneSpinARunOfTheApp) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Spin"));
    ASSERT_TRUE(press("Canvas/SpinPanel/InnerSpin"));
    run(5.1);
    const int paid = key(keys::kTotalSP);
    // The smallest prize is 50, so a balance above 0 proves that the spin was paid before the test
    // goes on.
    ASSERT_GT(paid, 0);
    ASSERT_TRUE(press("Canvas/ClamPanal/Card/OK"));
    ASSERT_TRUE(press("Canvas/SpinPanel/Back"));
    // Off to a level and back: the spin stays used.
    toDeliveryLevels();
    ASSERT_TRUE(press("Canvas/LevelSelectionPanel/Levels/Level1"));
    ASSERT_TRUE(runUntil([&] { return engine->activeSceneName() == scenes::kLevel; }, 3.0));
    openMenu();
    EXPECT_FALSE(press("Canvas/MenuPanel/Spin"));
    EXPECT_FALSE(component<Animator>("Canvas/MenuPanel/Spin").enabled());
    // The next start of the app (a new engine on the same save) offers it again.
    TearDown();
    // The fixture is torn down once more when the test ends, so the early teardown needs this
    // matching setup.
    SetUp();
    openMenu();
    EXPECT_TRUE(press("Canvas/MenuPanel/Spin"));
}

TEST_F(LuckySpin, LeavingTheMenuDuringTheSpinPaysNothing) {
    openMenu({{keys::kLevels, 1}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Spin"));
    ASSERT_TRUE(press("Canvas/SpinPanel/InnerSpin"));
    // Loading the menu again before the five seconds are up drops the pending payout. Six more
    // seconds pay nothing, and the turn does not count as used, so the spin is still on offer.
    openMenu();
    run(6.0);
    EXPECT_EQ(key(keys::kTotalSP), 0);
    EXPECT_EQ(MainMenuScript::SpinTurn, 0);
    EXPECT_TRUE(component<Button>("Canvas/MenuPanel/Spin").interactable);
}

TEST_F(LuckySpin, EachWatchedVideoPaysAThousandAndAFailedOneNothing) {
    openMenu({{keys::kTotalSP, 5}});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(press("Canvas/MenuPanel/Video"));
        // Plays the host's part: showing the video pays nothing by itself, only this message does.
        // Three of them take 5 coins to 3005.
        host.send("onVideoComplete");
    }
    EXPECT_EQ(key(keys::kTotalSP), 3005);
    EXPECT_EQ(coinLabel(), "3005");
    EXPECT_TRUE(logged("获得1000金币"));
    ASSERT_TRUE(press("Canvas/MenuPanel/Video"));
    host.send("onVideoClose");
    host.send("onVideoFailed");
    EXPECT_EQ(key(keys::kTotalSP), 3005);
    // A direct call with 1 must leave the balance alone as well.
    menu().orderSuccess(1);
    EXPECT_EQ(key(keys::kTotalSP), 3005);
    // The shop's video button pays the same.
    ASSERT_TRUE(press("Canvas/MenuPanel/Shop"));
    ASSERT_TRUE(press("Canvas/ShopPanel/Card/Video"));
    host.send("onVideoComplete");
    EXPECT_EQ(key(keys::kTotalSP), 4005);
    // Three paid videos, one that failed and one from the shop make five requests.
    EXPECT_EQ(host.count("showVideo"), 5);
}

}  // namespace
}  // namespace jc::test
