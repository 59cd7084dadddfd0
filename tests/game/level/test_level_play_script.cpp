/*
 * Plays the incoming call of a mode 1 level from its first ring to its answer, and then the start
 * of a mode 2 drive. SetUp opens level 3 of mode 1; the tests move simulated time on, press the
 * panels' buttons or call the scripts directly, and then read which objects show and whether the
 * cart is frozen. The first ring is timed from the scene's load, while the rings after a reject or
 * a resume are timed from that press.
 */
#include "support/level_fixture.hpp"

#include "game/level/level_play_script.hpp"
#include "game/state/save_keys.hpp"

namespace jc::test {
namespace {

class LevelPlayScriptTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}});
    }
    // Dereferences the component unchecked, so it may only be used while the level has the script.
    // Level3, which SetUp opens, does; Level8 of mode 2 does not.
    LevelPlayScript& call() { return *object("Levels/Level3").getComponent<LevelPlayScript>(); }
    bool ringing() { return shown("Canvas/CallPanel"); }
    // The level opened in the frame that ended at 0.02 s; its ring was scheduled then.
    static constexpr double kFirstRing = 0.02 + 6.0;
};

TEST_F(LevelPlayScriptTest, WithoutInputThePhoneRingsSixSecondsInAndTheCartStaysFrozen) {
    EXPECT_TRUE(shown("Levels/Level3/MapCamera"));
    // Stops at 6.00 s, one frame of 0.02 s short of the ring at 6.02 s, so the single step below
    // is the frame in which the panel opens and the cart freezes.
    runUntilSinceLoad(kFirstRing - 0.02);
    EXPECT_FALSE(ringing());
    EXPECT_FALSE(cartFrozen());
    driver->step();
    EXPECT_TRUE(ringing());
    EXPECT_TRUE(shown("Levels/Level3/LevelComplete"));
    EXPECT_TRUE(cartFrozen());
    // An unanswered call neither times out nor lets go of the cart, and the drive's clock does not
    // start behind it.
    run(30);
    EXPECT_TRUE(ringing());
    EXPECT_TRUE(cartFrozen());
    EXPECT_FALSE(shown("Canvas/Clock"));
    EXPECT_FALSE(shown("LevelTimer"));
}

TEST_F(LevelPlayScriptTest, RejectTwiceThenAnswer) {
    std::vector<double> rings;
    double last = -1;
    for (int rejections = 0; rejections < 2; ++rejections) {
        // On the second pass the phone already rings from the wait that ended the first, so the
        // condition holds at once. Only rings[0] is the level's first ring.
        ASSERT_TRUE(driver->runUntil([&] { return ringing(); }, 20));
        rings.push_back(sinceLoad());
        // Letting it ring for a second before the reject shows that the next six seconds count
        // from the press and not from the ring.
        run(1);
        last = sinceLoad();
        ASSERT_TRUE(press("Canvas/CallPanel/Card/Reject"));
        EXPECT_FALSE(ringing());
        EXPECT_FALSE(cartFrozen());
        EXPECT_FALSE(shown("Levels/Level3/MapCamera"));
        EXPECT_FALSE(shown("Levels/Level3/LevelComplete"));
        EXPECT_FALSE(shown("LevelTimer"));
        ASSERT_TRUE(driver->runUntil([&] { return ringing(); }, 20));
        EXPECT_NEAR(sinceLoad() - last, 6.0, 0.03);
    }
    // The loop ends with the phone ringing for the third time, and this is the call that is
    // answered.
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    EXPECT_FALSE(ringing());
    EXPECT_FALSE(cartFrozen());
    EXPECT_TRUE(shown("LevelTimer"));
    EXPECT_TRUE(shown("Route1_3"));
    EXPECT_TRUE(shown("RouteSign1_3"));
    EXPECT_TRUE(shown("ArrowSet3"));
    EXPECT_TRUE(shown("Levels/Level3/LevelComplete"));
    EXPECT_NEAR(rings[0], kFirstRing, 0.021);
    // Answered: a ring still due can no longer show the panel.
    call().SetCallPanelActive();
    EXPECT_FALSE(ringing());
    run(20);
    EXPECT_FALSE(ringing());
}

TEST_F(LevelPlayScriptTest, ASecondRingWhileRingingChangesNothing) {
    runUntilSinceLoad(kFirstRing + 0.1);
    ASSERT_TRUE(ringing());
    run(2);
    // The count is taken two seconds into the ring, so one more interstitial asked for by the
    // repeated call would show as a difference.
    const int requests = interstitials();
    call().SetCallPanelActive();
    run(2);
    EXPECT_EQ(interstitials(), requests);
    EXPECT_TRUE(ringing());
}

TEST_F(LevelPlayScriptTest, PauseWhileRingingThenResumePutsTheCallOffForFourSeconds) {
    runUntilSinceLoad(kFirstRing + 0.5);
    ASSERT_TRUE(ringing());
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_TRUE(cartFrozen());
    run(3);
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Resume"));
    EXPECT_TRUE(logged("call panal open"));
    EXPECT_FALSE(ringing());
    EXPECT_FALSE(cartFrozen());
    EXPECT_FALSE(object("Levels/Level3").activeSelf());
    // The four seconds run from the resume: the ring's first half second and the three seconds
    // spent paused do not count towards them.
    const double resumed = sinceLoad();
    ASSERT_TRUE(driver->runUntil([&] { return ringing(); }, 10));
    EXPECT_NEAR(sinceLoad() - resumed, 4.0, 0.03);
    EXPECT_TRUE(cartFrozen());
    // The call coming back brings its level object back, and with it the child's house.
    EXPECT_TRUE(shown("Levels/Level3/DeliveryPoint"));
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    EXPECT_TRUE(shown("LevelTimer"));
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(LevelPlayScriptTest, ResumeWithoutARingingCallPutsNothingOff) {
    runUntilSinceLoad(2);
    // Paused and resumed at 2 s with no frame between, before any call has come. The level object
    // stays active and the first ring keeps its time of 6.02 s.
    level().Pause();
    level().Resume();
    EXPECT_FALSE(logged("call panal open"));
    EXPECT_TRUE(object("Levels/Level3").activeSelf());
    runUntilSinceLoad(kFirstRing + 0.05);
    EXPECT_TRUE(ringing());
}

TEST_F(LevelPlayScriptTest, ARingDuringPauseShowsTheCallOverThePausePanel) {
    runUntilSinceLoad(5);
    // The pause does not hold the ring's timer: paused at 5 s, the phone still rings at 6.02 s.
    level().Pause();
    runUntilSinceLoad(kFirstRing + 0.05);
    EXPECT_TRUE(ringing());
    EXPECT_TRUE(shown("Canvas/PausePannel"));
}

TEST_F(LevelPlayScriptTest, SetActiveNextLevelHidesTheLoadingPanel) {
    // The panel is raised first, so that finding it hidden afterwards is the work of
    // SetActiveNextLevel.
    level().LoadingPanelStatus(true);
    call().SetActiveNextLevel();
    EXPECT_FALSE(shown("Canvas/LoadingPanel"));
}

TEST_F(LevelPlayScriptTest, Mode2StartsClockGuidanceAndCameraWhenSantaReachesTheCart) {
    // Replaces the level that SetUp opened. In mode 2 the level number comes from kLevelIndex2, so
    // Level8 opens although kLevelIndex is 0.
    startLevel({{keys::kMode, 2}, {keys::kLevelIndex, 0}, {keys::kLevelIndex2, 8}});
    EXPECT_FALSE(object("Levels2/Level8").getComponent<LevelPlayScript>());
    run(1);
    EXPECT_FALSE(shown("LevelTimer"));
    EXPECT_FALSE(shown("Canvas/GamePlayPanel"));
    ASSERT_TRUE(driver->runUntil([&] { return shown("LevelTimer"); }, 10.0));
    EXPECT_TRUE(shown("Canvas/GamePlayPanel"));
    EXPECT_TRUE(shown("Canvas/Clock"));
    EXPECT_TRUE(shown("Route2_8"));
    EXPECT_TRUE(shown("RouteSign2_8"));
    EXPECT_TRUE(shown("ArrowSet2_8"));
    EXPECT_FALSE(shown("ArrowSet1"));
    EXPECT_TRUE(shown("Canvas/CameraPannel"));
    EXPECT_FALSE(cartFrozen());
}

}  // namespace
}  // namespace jc::test
