// Modes and levels through the real "MainMenu": the open buttons, the mode 2 unlock, the mode
// and level keys and the timed load of the level scene.
#include "support/menu_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/lerp_camera_on_start.hpp"

namespace jc::test {
namespace {

using Levels = MenuFixture;

// Mode 1 uses the first level panel and any other value the second, so levelButton(2, 1) gives
// "Canvas/LevelSelectionPanel2/Levels/Level1".
std::string levelButton(int mode, int level) {
    return std::string(mode == 1 ? "Canvas/LevelSelectionPanel" : "Canvas/LevelSelectionPanel2") + "/Levels/Level" +
           std::to_string(level);
}

TEST_F(Levels, TheListsOpenTheCompletedLevelsAndTheNextOneAndMarkTheCompleted) {
    struct Case {
        int levels, levels2;
    };
    // The two counts mostly differ, so a list reading the other mode's key fails. With 3 and 0,
    // mode 1 opens levels 1 to 4 and marks 1 to 3, while mode 2 opens only level 1. A count of 25
    // must simply open and mark all twenty.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{19, 5}, Case{20, 25}}) {
        SCOPED_TRACE(std::to_string(c.levels) + " / " + std::to_string(c.levels2));
        openMenu({{keys::kLevels, c.levels}, {keys::kLevels2, c.levels2}});
        for (int mode = 1; mode <= 2; ++mode) {
            const int done = mode == 1 ? c.levels : c.levels2;
            for (int n = 1; n <= 20; ++n) {
                const std::string b = levelButton(mode, n);
                EXPECT_EQ(component<Button>(b).interactable, n <= done + 1) << b;
                // Reads the lock's own flag, since the level panels are not open right after the
                // menu loads and visibility on screen would say nothing about it.
                EXPECT_EQ(object(b + "/Lock").activeSelf(), n > done + 1) << b;
                EXPECT_EQ(object(b + "/Done").activeSelf(), n <= done) << b;
            }
        }
        // Holds even for the case with all twenty mode 1 levels done: progress does not open mode
        // 2, only the purchase does.
        EXPECT_TRUE(object("Canvas/ModeSelection/ModeLock").activeSelf());
        EXPECT_EQ(scriptErrors(), 0);
    }
}

// Paired with the next test, this pins the price: 15000 coins are enough and leave 0, while 14999
// are refused.
TEST_F(Levels, ExactlyTheModePriceUnlocksModeTwoForGood) {
    openMenu({{keys::kTotalSP, 15000}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
    EXPECT_TRUE(shown("Canvas/ModeSelection/ModeLock"));
    ASSERT_TRUE(press("Canvas/ModeSelection/ModeLock"));
    EXPECT_TRUE(shown("Canvas/ModeQuestion"));
    EXPECT_FALSE(shown("Canvas/ModeSelection"));
    ASSERT_TRUE(press("Canvas/ModeQuestion/Card/Yes"));
    EXPECT_EQ(key(keys::kTotalSP), 0);
    EXPECT_EQ(coinLabel(), "0");
    EXPECT_EQ(key(keys::kModeLockChk), 1);
    EXPECT_FALSE(shown("Canvas/ModeQuestion"));
    EXPECT_TRUE(shown("Canvas/ModeSelection"));
    EXPECT_FALSE(object("Canvas/ModeSelection/ModeLock").activeSelf());
    // Loads the menu again without passing any keys, so the lock can only be gone because the
    // unlock was stored.
    openMenu();
    EXPECT_FALSE(object("Canvas/ModeSelection/ModeLock").activeSelf());
}

TEST_F(Levels, OneCoinShortShowsTheNoticeForFourSecondsAndChangesNothing) {
    openMenu({{keys::kTotalSP, 14999}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
    ASSERT_TRUE(press("Canvas/ModeSelection/ModeLock"));
    ASSERT_TRUE(press("Canvas/ModeQuestion/Card/Yes"));
    EXPECT_TRUE(shown("Canvas/ModeQuestion/Card/NotEnoughText"));
    // 3.9 seconds and then 0.2 more bracket the four-second notice. The question stays open behind
    // it, so the player can still answer NO.
    run(3.9);
    EXPECT_TRUE(shown("Canvas/ModeQuestion/Card/NotEnoughText"));
    run(0.2);
    EXPECT_FALSE(shown("Canvas/ModeQuestion/Card/NotEnoughText"));
    EXPECT_TRUE(shown("Canvas/ModeQuestion"));
    EXPECT_EQ(key(keys::kTotalSP), 14999);
    EXPECT_EQ(key(keys::kModeLockChk), 0);
    ASSERT_TRUE(press("Canvas/ModeQuestion/Card/No"));
    EXPECT_TRUE(shown("Canvas/ModeSelection"));
}

TEST_F(Levels, TheNextLevelButtonStaysWithinOneToTwenty) {
    struct Case {
        int last, done, stored;
    };
    // Next goes by the completed count, not by the last level played: last 5 with 7 done gives 8.
    // A last level of 20 starts over at 1, whatever the count. Otherwise the result is capped, so
    // 20 done gives 20 rather than 21, and so does 40.
    for (const Case c :
         {Case{5, 7, 8}, Case{0, 0, 1}, Case{20, 7, 1}, Case{20, 20, 1}, Case{12, 20, 20}, Case{3, 40, 20}}) {
        for (int mode = 1; mode <= 2; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ": last " + std::to_string(c.last) + ", done " +
                         std::to_string(c.done));
            const std::string_view levelKey = mode == 1 ? keys::kLevelIndex : keys::kLevelIndex2;
            // The mode lock is recorded as opened in both passes, because the Mode2 button is
            // pressed in the second.
            openMenu(
                {{levelKey, c.last}, {mode == 1 ? keys::kLevels : keys::kLevels2, c.done}, {keys::kModeLockChk, 1}});
            ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
            ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
            ASSERT_TRUE(press(mode == 1 ? "Canvas/ModeSelection/Mode1" : "Canvas/ModeSelection/Mode2"));
            // The mode choice clears the other mode's key only.
            setKey(levelKey, c.last);
            ASSERT_TRUE(press(mode == 1 ? "Canvas/LevelSelectionPanel/Next" : "Canvas/LevelSelectionPanel2/Next"));
            EXPECT_EQ(key(levelKey), c.stored);
            EXPECT_EQ(key(keys::kMode), mode);
            EXPECT_TRUE(shown("Canvas/LoadingPanel"));
        }
    }
}

TEST_F(Levels, ChoosingAModeClearsTheOtherModesLevel) {
    // Level 6 is the mode 1 choice that picking mode 2 must reset to 0. The completed count of 4
    // is progress and has to survive the same press.
    openMenu({{keys::kLevelIndex, 6}, {keys::kLevels, 4}, {keys::kModeLockChk, 1}});
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
    ASSERT_TRUE(press("Canvas/ModeSelection/Mode2"));
    EXPECT_EQ(key(keys::kMode), 2);
    EXPECT_EQ(key(keys::kLevelIndex), 0);
    EXPECT_EQ(key(keys::kLevels), 4);
    ASSERT_TRUE(press("Canvas/LevelSelectionPanel2/Back"));
    ASSERT_TRUE(press("Canvas/ModeSelection/Mode1"));
    EXPECT_EQ(key(keys::kMode), 1);
    EXPECT_EQ(key(keys::kLevelIndex2), 0);
    ASSERT_TRUE(press("Canvas/LevelSelectionPanel/Back"));
    ASSERT_TRUE(press("Canvas/ModeSelection/Mode2"));
    ASSERT_TRUE(press(levelButton(2, 1)));
    EXPECT_EQ(key(keys::kLevelIndex2), 1);
    EXPECT_EQ(key(keys::kMode), 2);
}

TEST_F(Levels, TheBackButtonsNameThePagesTheyReturnTo) {
    openMenu();
    toDeliveryLevels();
    ASSERT_TRUE(press("Canvas/LevelSelectionPanel/Garage"));
    EXPECT_TRUE(shown("Canvas/CartSelectionPanel"));
    EXPECT_FALSE(shown("Canvas/ModeSelection"));
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
    ASSERT_TRUE(press("Canvas/ModeSelection/Back"));
    EXPECT_TRUE(shown("Canvas/CartSelectionPanel"));
    // Coming back from the mode page opens the garage afresh, so its unlock panel is in its
    // opening state again.
    EXPECT_EQ(menu().UnlockCartPanel->state(), "1");
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/Back"));
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_TRUE(shown("Showroom/Carts/MenuCart"));
    // Leaving the garage must also send the camera back. The target is compared by address, so it
    // has to be the menu's viewpoint object itself and not merely one at the same place.
    EXPECT_EQ(object("Main Camera").getComponent<LerpCameraOnStart>()->Target.get(),
              &object("Showroom/CameraPoints/PosCam7"));
}

TEST_F(Levels, ALevelLoadsTwoGameSecondsAfterItsButtonAndTheWaitFollowsTheTimeScale) {
    openMenu({{keys::kLevels, 2}});
    toDeliveryLevels();
    // Two completed levels open level 3 and no further, so the press on level 4 is refused and
    // must not start a load.
    EXPECT_FALSE(press(levelButton(1, 4)));
    ASSERT_TRUE(press(levelButton(1, 3)));
    EXPECT_EQ(key(keys::kLevelIndex), 3);
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
    // With the scale at 0 these three seconds add no game time. The wait then needs its full two
    // seconds, which 1.9 and 0.2 bracket; a timer on real time would already have loaded the
    // level.
    Time::setTimeScale(0.0f);
    run(3.0);
    EXPECT_EQ(engine->activeSceneName(), scenes::kMainMenu);
    Time::setTimeScale(1.0f);
    run(1.9);
    EXPECT_EQ(engine->activeSceneName(), scenes::kMainMenu);
    run(0.2);
    EXPECT_EQ(engine->activeSceneName(), scenes::kLevel);
    // Looks at the newest event only, which must carry the number of the level just started.
    EXPECT_EQ(analytics.customNames().back(), "DeliveryLevelStart 3");
}

}  // namespace
}  // namespace jc::test
