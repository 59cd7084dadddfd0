// The classic menu's shell, on the real "zarn_santa": the start sequence and canvas choice, the
// level list, the start of play, the stored sound setting and the rating page.
#include "support/classic_fixture.hpp"

#include "engine/engine.hpp"
#include "game/state/save_keys.hpp"

namespace jc::test {
namespace {

// The colour of a lit star. starsLit() compares with ==, so these components must equal the menu's
// own values exactly.
constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// Reads the level list and the rating stars from the widgets themselves, so the tests check what
// the player would see and not only the stored keys.
class ClassicMenu : public ClassicFixture {
protected:
    GameObject& levelButton(int k) const {
        return object("MenuCanvas/LevelPage/Card/Levels/Level" + std::to_string(k));
    }
    bool open(int k) const { return levelButton(k).getComponent<Button>()->interactable; }
    // The lock is the button's first child, so a new child placed before it would break this
    // check. activeSelf reads the lock's own flag, which works while the level page is closed.
    bool locked(int k) const { return levelButton(k).transform().child(0).gameObject().activeSelf(); }
    bool animated(int k) const { return levelButton(k).getComponent<Animator>()->enabled(); }
    std::vector<bool> starsLit() const {
        std::vector<bool> lit;
        for (auto& star : menu().Stars) lit.push_back(star->color == kYellow);
        return lit;
    }
};

TEST_F(ClassicMenu, FirstStartOfTheApp) {
    openClassic();
    EXPECT_EQ(analytics.customNames(), std::vector<std::string>{"Version 14"});
    EXPECT_EQ(key(keys::kMusic), 1);
    // The value 0 alone could also come from a missing key, so hasKey proves that the start really
    // wrote it.
    EXPECT_TRUE(engine->store().hasKey(keys::kLevels));
    EXPECT_EQ(key(keys::kLevels), 0);
    EXPECT_EQ(key(keys::classicCartOwned(0)), 1);
    EXPECT_TRUE(shown("MenuCanvas"));
    EXPECT_FALSE(shown(kPlay));
    EXPECT_TRUE(shown("MenuCanvas/MainPage/SoundOn"));
    EXPECT_FALSE(shown("MenuCanvas/MainPage/SoundOff"));
    EXPECT_EQ(engine->audio().masterVolume, 1.0f);
    EXPECT_TRUE(open(0));
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(animated(0));
    // Starts at 1 because level 0 is open from the first start. The count comes from the scene, so
    // added buttons are covered too.
    for (int k = 1; k < menu().Levels->transform().childCount(); ++k) {
        EXPECT_FALSE(open(k)) << k;
        EXPECT_TRUE(locked(k)) << k;
        EXPECT_FALSE(animated(k)) << k;
    }
    EXPECT_EQ(run().Cartindex, 4);
    EXPECT_TRUE(engine->log().contains("Cartindex 4"));
    // Nothing of the main flow's is written to the classic file.
    for (std::string_view mainKey : {keys::kMode, keys::kLevelIndex2, keys::kLevels2, keys::kCartNo})
        EXPECT_FALSE(engine->store().hasKey(mainKey));
    EXPECT_EQ(scriptErrors(), 0);
}

// The stored progress is also the index of the newest open level: 3 opens levels 0 to 3, animates
// only 3 and leaves 4 locked.
TEST_F(ClassicMenu, OnlyTheNewestOpenLevelIsAnimated) {
    openClassic({{keys::kLevels, 3}});
    for (int k = 0; k <= 3; ++k) {
        EXPECT_TRUE(open(k)) << k;
        EXPECT_FALSE(locked(k)) << k;
        EXPECT_EQ(animated(k), k == 3) << k;
    }
    EXPECT_FALSE(open(4));
    EXPECT_TRUE(locked(4));
}

// The buttons are Level0 to Level20, so a progress of 21 has no button to animate. The start has
// to cope with that index without a script error.
TEST_F(ClassicMenu, ProgressPastTheLastButtonOpensEveryButtonAndAnimatesNone) {
    const int buttons = 21;
    openClassic({{keys::kLevels, buttons}});
    for (int k = 0; k < buttons; ++k) {
        EXPECT_TRUE(open(k)) << k;
        EXPECT_FALSE(animated(k)) << k;
    }
    // The rest of the start went on: the coins are shown.
    EXPECT_EQ(menu().SCTotalText->text, "0");
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(ClassicMenu, PlayShowsTheLoadingPanelForThreeSecondsThenSwapsTheCanvases) {
    openClassic({{keys::kTotalSP, 1234}});
    EXPECT_EQ(menu().SCTotalText->text, "1234");
    ASSERT_TRUE(press("MenuCanvas/MainPage/Play"));
    ASSERT_TRUE(press("MenuCanvas/LevelPage/Card/Levels/Level0"));
    EXPECT_EQ(key(keys::kLevelIndex), 0);
    EXPECT_EQ(run().CartChk, 1);
    EXPECT_FALSE(shown("MenuCanvas/LevelPage"));
    // Taken right after the press, so the difference below is the time the panel was up. The
    // tolerance of 0.03 absorbs the rounding to whole frames.
    const double pressedAt = engine->time().time;
    while (shown("MenuCanvas/LoadingPanel")) {
        // Checked on every frame of the wait, so even a brief early appearance of the gameplay
        // canvas fails.
        EXPECT_FALSE(shown(kPlay));
        driver->step();
    }
    EXPECT_NEAR(engine->time().time - pressedAt, 3.0, 0.03);
    EXPECT_FALSE(shown("MenuCanvas"));
    EXPECT_TRUE(shown(kPlay));
    EXPECT_TRUE(shown("Levels/Level0"));
    ASSERT_EQ(analytics.events.back().kind, "level_start");
    EXPECT_EQ(analytics.events.back().level, 1);
}

TEST_F(ClassicMenu, SoundOffStaysOffAcrossARestart) {
    openClassic();
    startPosition(0);
    // Each sound button shows the present state and switches to the other one, so pressing SoundOn
    // turns the sound off.
    ASSERT_TRUE(press("GameplayCanvas/Drive/SoundOn"));
    EXPECT_EQ(key(keys::kMusic), 0);
    EXPECT_EQ(engine->audio().masterVolume, 0.0f);
    level().Restart();
    ASSERT_TRUE(untilReloaded());
    // The reload goes straight back into the level, still silent.
    EXPECT_TRUE(shown(kPlay));
    EXPECT_FALSE(shown("MenuCanvas"));
    // The menu canvas is hidden here, so shown() would be false for both buttons. Their own flags
    // tell whether the stored setting reached them.
    EXPECT_TRUE(object("MenuCanvas/MainPage/SoundOff").activeSelf());
    EXPECT_FALSE(object("MenuCanvas/MainPage/SoundOn").activeSelf());
    EXPECT_TRUE(shown("GameplayCanvas/Drive/SoundOff"));
    EXPECT_FALSE(shown("GameplayCanvas/Drive/SoundOn"));
    EXPECT_EQ(engine->audio().masterVolume, 0.0f);
    ASSERT_TRUE(press("GameplayCanvas/Drive/SoundOff"));
    EXPECT_EQ(key(keys::kMusic), 1);
    EXPECT_EQ(engine->audio().masterVolume, 1.0f);
}

TEST_F(ClassicMenu, TheStarsFillOneByOneEveryHalfSecond) {
    openClassic();
    ASSERT_TRUE(press("MenuCanvas/MainPage/Rate"));
    EXPECT_TRUE(shown("MenuCanvas/RatePanel"));
    using Lit = std::vector<bool>;
    // Row n is the expected state after n runs of the filling: row 5 has all five stars lit, row 6
    // none and row 7 the first again.
    const Lit expected[] = {{false, false, false, false, false}, {true, false, false, false, false},
                            {true, true, false, false, false},   {true, true, true, false, false},
                            {true, true, true, true, false},     {true, true, true, true, true},
                            {false, false, false, false, false}, {true, false, false, false, false}};
    // Sampled between the runs of the filling: the sixth run clears, the seventh starts over.
    for (int step = 0; step < 8; ++step) {
        // The first sample falls at 0.48 seconds and the rest every 0.5, at 0.98, 1.48 and so on.
        // Each is thus just before the next run, and a small drift cannot change which runs it has
        // seen.
        run(step == 0 ? 0.48 : 0.5);
        EXPECT_EQ(starsLit(), expected[step]) << "after " << step << " runs";
    }
}

TEST_F(ClassicMenu, RateUsAfterARatingDoesNothing) {
    openClassic({{keys::kRateUs, 1}});
    EXPECT_FALSE(menu().Ratebutton->interactable);
    EXPECT_EQ(menu().RateUsText->color, Color::rgb(255, 0, 0, 100));
    // Called directly because the disabled button would not pass a press on. The two seconds that
    // follow would leave time for several runs of the filling, had it been started.
    menu().RateUs();
    run(2.0);
    EXPECT_EQ(starsLit(), std::vector<bool>(5, false));
    EXPECT_FALSE(menu().isInvoking("FillStar"));
}

TEST_F(ClassicMenu, AStarPressLightsUpToItAndStopsTheFilling) {
    openClassic();
    ASSERT_TRUE(press("MenuCanvas/MainPage/Rate"));
    // Long enough for the first run at 0.5 seconds, so the press interrupts a filling that is
    // already under way.
    run(0.6);
    ASSERT_TRUE(press("MenuCanvas/RatePanel/Card/Star2"));
    // Stars count from 0, so Star2 is the third one and lights three.
    const std::vector<bool> upToTwo{true, true, true, false, false};
    EXPECT_EQ(starsLit(), upToTwo);
    run(2.0);
    EXPECT_EQ(starsLit(), upToTwo);
}

TEST_F(ClassicMenu, RatingOpensTheStorePageAndDisablesTheRateButtonFromThenOn) {
    openClassic();
    ASSERT_TRUE(press("MenuCanvas/MainPage/Rate"));
    ASSERT_TRUE(press("MenuCanvas/RatePanel/Card/RateNow"));
    EXPECT_EQ(key(keys::kRateUs), 1);
    ASSERT_EQ(system.openedUrls.size(), 1u);
    EXPECT_EQ(system.openedUrls[0].rfind("https://", 0), 0u);
    // The next start of the scene remembers the rating.
    openClassic();
    EXPECT_FALSE(menu().Ratebutton->interactable);
    EXPECT_EQ(menu().RateUsText->color, Color::rgb(255, 0, 0, 100));
    // press() returns false for a button that is not interactable, so the rating page cannot be
    // opened again.
    EXPECT_FALSE(press("MenuCanvas/MainPage/Rate"));
}

TEST_F(ClassicMenu, YesQuitsThroughTheEngine) {
    openClassic();
    ASSERT_TRUE(press("MenuCanvas/MainPage/Exit"));
    ASSERT_TRUE(shown("MenuCanvas/ExitPanel"));
    ASSERT_TRUE(press("MenuCanvas/ExitPanel/Card/No"));
    EXPECT_FALSE(shown("MenuCanvas/ExitPanel"));
    // Opening the question and answering NO must not request a quit; only the YES below does.
    EXPECT_FALSE(engine->quitRequested());
    ASSERT_TRUE(press("MenuCanvas/MainPage/Exit"));
    ASSERT_TRUE(press("MenuCanvas/ExitPanel/Card/Yes"));
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(ClassicMenu, TheSpinButtonGoesWithTheMainPage) {
    openClassic({{keys::kTotalSP, 10}});
    ASSERT_TRUE(press("MenuCanvas/MainPage/Garage"));
    driver->step();
    // The button's own flag is read because shown() would be false anyway once the main page is
    // hidden.
    EXPECT_FALSE(object("MenuCanvas/MainPage/Spin").activeSelf());
    ASSERT_TRUE(press("MenuCanvas/GaragePage/Back"));
    EXPECT_TRUE(shown("MenuCanvas/MainPage/Spin"));
    // The claim panel's video pays 100 coins once it has been watched.
    ASSERT_TRUE(press("MenuCanvas/MainPage/Spin"));
    ASSERT_TRUE(press("MenuCanvas/ClaimPanel/Card/Watch"));
    host.send("onVideoComplete");
    // The 10 coins from the start plus 100 make 110, and the label has to follow the stored total
    // without a reload.
    EXPECT_EQ(key(keys::kTotalSP), 110);
    EXPECT_EQ(menu().SCTotalText->text, "110");
}

}  // namespace
}  // namespace jc::test
