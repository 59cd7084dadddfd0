// The menu shell, driven through the real "MainMenu": start sequence, interstitials, rating,
// shop, sound, exit and the links.
#include "support/menu_fixture.hpp"

#include "game/level/level_manager.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"

namespace jc::test {
namespace {

using MainMenuShell = MenuFixture;

TEST_F(MainMenuShell, ANewInstallShowsNoCoinsAndAsksForTheFirstInterstitialAfterThreeAndAHalfRealSeconds) {
    openMenu();
    EXPECT_EQ(coinLabel(), "0");
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_FALSE(shown("Canvas/CartSelectionPanel/insufficientGold"));
    // The static instance must point at the menu in the loaded scene, not at one left from an
    // earlier load.
    EXPECT_EQ(&menu(), MainMenuScript::Instance.get());
    // Real time, not game time: the request comes even with the game's clock stopped.
    Time::setTimeScale(0.0f);
    // 3.4 seconds and then 0.2 more bracket the 3.5-second wait, so the request may come neither
    // early nor late by more than a few frames.
    run(3.4);
    EXPECT_EQ(interstitials(), 0);
    run(0.2);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(MainMenuShell, PlayThenSelectCartWithinOneAndAHalfSecondsMakeTwoRequestsEachOnItsOwnTime) {
    openMenu();
    // Lets the start-up request at 3.5 seconds go out, and the clear then drops it from the host's
    // record, so the counts below belong to the two presses alone.
    run(4.0);
    host.clear();
    ASSERT_TRUE(press("Canvas/MenuPanel/Play"));
    run(0.5);
    ASSERT_TRUE(press("Canvas/CartSelectionPanel/SelectBtn"));
    EXPECT_TRUE(shown("Canvas/ModeSelection"));
    // Each press waits 1.5 seconds of its own. Play is at 0 and Select at 0.5, so the checks fall
    // at 1.46 with none, at 1.54 with the first and at 2.04 with the second. If Select restarted
    // or replaced the wait, the count at 1.54 would still be 0.
    run(0.96);
    EXPECT_EQ(interstitials(), 0);
    run(0.08);
    EXPECT_EQ(interstitials(), 1);
    run(0.5);
    EXPECT_EQ(interstitials(), 2);
}

TEST_F(MainMenuShell, TheStarsColourFromTheFirstAndPickTheAnswer) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Rate"));
    EXPECT_TRUE(shown("Canvas/RateUsPanel"));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
    const Color yellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
    // Spells the row as five letters from the first star on. W means any colour other than the
    // yellow above, not white in particular.
    auto stars = [&] {
        std::string s;
        for (int i = 1; i <= 5; ++i)
            s += component<Image>("Canvas/RateUsPanel/Card/Star" + std::to_string(i)).color == yellow ? 'Y' : 'W';
        return s;
    };
    struct Case {
        const char* star;
        const char* colours;
        bool high;
    };
    // The order jumps up and down on purpose for the check: Star1 after Star5 must take the colour
    // off four stars, and the answer panels must swap each time. Three stars and fewer give the
    // low panel, four and more the high one.
    for (const Case c : {Case{"Star2", "YYWWW", false}, Case{"Star5", "YYYYY", true}, Case{"Star1", "YWWWW", false},
                         Case{"Star4", "YYYYW", true}, Case{"Star3", "YYYWW", false}}) {
        ASSERT_TRUE(press(std::string("Canvas/RateUsPanel/Card/") + c.star));
        EXPECT_EQ(stars(), c.colours) << c.star;
        EXPECT_EQ(shown("Canvas/RateUsPanel/Card/HighRatingPanel"), c.high) << c.star;
        EXPECT_EQ(shown("Canvas/RateUsPanel/Card/LowRatingPanel"), !c.high) << c.star;
    }
    ASSERT_TRUE(press("Canvas/RateUsPanel/Card/Back"));
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_FALSE(shown("Canvas/RateUsPanel"));
}

// The shop closes back onto the page it was opened over, every time, and never leaves two pages
// live (drawn and tappable) at once.
TEST_F(MainMenuShell, TheShopClosesBackOntoThePageUnderItEveryTime) {
    const std::vector<std::string> pages = {"MenuPanel",           "CartSelectionPanel", "ModeSelection",
                                            "LevelSelectionPanel", "SpinPanel",          "DailyPanel"};
    // Joins the names of all visible pages, so two live at once read like "MenuPanel+SpinPanel"
    // and cannot equal the single name expected.
    const auto livePages = [&] {
        std::string live;
        for (const auto& page : pages)
            if (shown("Canvas/" + page)) live += (live.empty() ? "" : "+") + page;
        return live;
    };
    struct Case {
        const char* what;
        std::vector<std::string> taps;  // ending with the shop open
        const char* under;
    };
    // The routes differ in what was open before the shop. The longer ones reach the garage after
    // passing through other pages, so a return page remembered from an earlier step would bring
    // back the wrong one.
    const Case cases[] = {
        {"the main menu's shop", {"MenuPanel/Shop"}, "MenuPanel"},
        {"the garage's coins", {"MenuPanel/Play", "CartSelectionPanel/GetCoins"}, "CartSelectionPanel"},
        {"the garage again after the main menu",
         {"MenuPanel/Play", "CartSelectionPanel/Back", "MenuPanel/Play", "CartSelectionPanel/GetCoins"},
         "CartSelectionPanel"},
        {"the garage reached back from the level list",
         {"MenuPanel/Play", "CartSelectionPanel/SelectBtn", "ModeSelection/Mode1", "LevelSelectionPanel/Garage",
          "CartSelectionPanel/GetCoins"},
         "CartSelectionPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openMenu({{keys::kTotalSP, 10}});
        for (const auto& tap : c.taps) ASSERT_TRUE(press("Canvas/" + tap)) << tap;
        // Each round ends by opening the shop again, which is what the first check of the next
        // round relies on. The main menu's button is called Shop and the garage's GetCoins, hence
        // the choice of path there.
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(shown("Canvas/ShopPanel"));
            ASSERT_TRUE(press("Canvas/ShopPanel/Card/Back"));
            EXPECT_FALSE(shown("Canvas/ShopPanel"));
            EXPECT_EQ(livePages(), c.under);
            // Open it again from the same page.
            ASSERT_TRUE(press(std::string("Canvas/") + c.under +
                              (std::string(c.under) == "MenuPanel" ? "/Shop" : "/GetCoins")));
        }
    }
}

TEST_F(MainMenuShell, MutingInTheMenuCarriesIntoALevelAndBackWhileTheMenuShowsItsDefaultButton) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/SoundOn"));
    EXPECT_EQ(engine->audio().masterVolume, 0.0f);
    EXPECT_TRUE(shown("Canvas/MenuPanel/SoundOff"));
    EXPECT_FALSE(shown("Canvas/MenuPanel/SoundOn"));
    toDeliveryLevels();
    ASSERT_TRUE(press("Canvas/LevelSelectionPanel/Levels/Level1"));
    ASSERT_TRUE(runUntil([&] { return engine->activeSceneName() == scenes::kLevel; }, 3.0));
    run(0.5);
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    ASSERT_TRUE(press("Canvas/PausePannel/Card/MainMenu"));
    ASSERT_TRUE(runUntil([&] { return engine->activeSceneName() == scenes::kMainMenu; }, 3.0));
    run(0.1);
    EXPECT_EQ(engine->audio().masterVolume, 0.0f);
    // The volume outlives the scene change but the buttons do not follow it: the reloaded menu
    // shows SoundOn although the sound is off.
    EXPECT_TRUE(shown("Canvas/MenuPanel/SoundOn"));
    EXPECT_FALSE(shown("Canvas/MenuPanel/SoundOff"));
    // SoundOff is hidden at this point, so SoundOn has to be pressed once more to bring it up
    // before the sound can be restored.
    ASSERT_TRUE(press("Canvas/MenuPanel/SoundOn"));
    ASSERT_TRUE(press("Canvas/MenuPanel/SoundOff"));
    EXPECT_EQ(engine->audio().masterVolume, 1.0f);
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(MainMenuShell, YesExitSavesThenClosesTheGameOnTheDesktopAndEndsTheAppOnAndroid) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Exit"));
    EXPECT_TRUE(shown("Canvas/ExitPanel"));
    EXPECT_FALSE(shown("Canvas/MenuPanel"));
    ASSERT_TRUE(press("Canvas/ExitPanel/Card/No"));
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_FALSE(shown("Canvas/ExitPanel"));
    EXPECT_FALSE(engine->quitRequested());
    // The save file holds this frame's coins before the game goes.
    const auto savedCoins = [&] {
        // Opens the file as a second store, so the value comes from disk and not from the running
        // engine's memory. The callback ignores its messages.
        return Store::open(dir / "save.txt", [](const std::string&) {})->getInt(keys::kTotalSP);
    };
    ASSERT_TRUE(press("Canvas/MenuPanel/Exit"));
    // Set after the exit page is open and with no frame run before Yes, so only the save made by
    // Yes itself can put 321 in the file.
    setKey(keys::kTotalSP, 321);
    ASSERT_TRUE(press("Canvas/ExitPanel/Card/Yes"));
    EXPECT_TRUE(system.exits.empty()) << "no runtime exit off Android";
    EXPECT_TRUE(engine->quitRequested()) << "the desktop game closes";
    EXPECT_EQ(savedCoins(), 321);
    // The desktop branch leaves the exit page up, so the same Yes button can be pressed again as
    // on Android. Exactly one exit, with code 0, must follow, and the new balance must be on disk.
    system.android = true;
    setKey(keys::kTotalSP, 322);
    ASSERT_TRUE(press("Canvas/ExitPanel/Card/Yes"));
    EXPECT_EQ(system.exits, std::vector<int>{0});
    EXPECT_EQ(savedCoins(), 322);
}

TEST_F(MainMenuShell, TheMoreGamesButtonAsksTheHostForItsPageAndTheWalkButtonLoadsSantasRound) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/More"));
    EXPECT_EQ(host.count("more"), 1);
    EXPECT_TRUE(system.openedUrls.empty()) << "the host shows its own page";
    ASSERT_TRUE(press("Canvas/MenuPanel/Walk"));
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
    run(2.2);
    // The walking round may not be registered. In that case the attempt to load it still has to
    // leave its name in the log.
    if (engine->hasScene(scenes::kWalkingRound))
        EXPECT_EQ(engine->activeSceneName(), scenes::kWalkingRound);
    else
        EXPECT_TRUE(logged(scenes::kWalkingRound));
}

}  // namespace
}  // namespace jc::test
