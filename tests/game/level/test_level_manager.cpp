/*
 * Plays whole levels in the level scene through its buttons, and checks the panels, the stored
 * keys, the analytics events and the calls to the host. A test stores keys, loads the scene with
 * startLevel or answered, presses buttons or calls the controller directly, lets time run, and
 * reads the outcome. Time matters throughout: the call, the interstitials and the scene changes
 * come after a delay, so tests check on both sides of it or wait until it has passed. Rewards,
 * progress and the chosen level live in the store, which is how they reach the next scene.
 */
#include "support/level_fixture.hpp"

#include "game/level/game_time.hpp"
#include "game/level/level_play_script.hpp"
#include "game/state/save_keys.hpp"
#include "support/vec_near.hpp"

namespace jc::test {
namespace {

class LevelManagerTest : public LevelFixture {
protected:
    // A mode 1 level whose call was answered 2 s ago, when the interstitials asked for by the
    // ring and the answer have gone out.
    void answered(int levelNumber, KeyValues keys = {}) {
        // Mode and level are added to the caller's own copy, so a test passes only the extra keys
        // it cares about.
        keys.set(keys::kMode, 1);
        keys.set(keys::kLevelIndex, levelNumber);
        startLevel(keys);
        runUntilSinceLoad(6.1);
        // ASSERT_ macros need a function that returns void, which is why this helper hands nothing
        // back.
        ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
        run(2);
    }
    // The reference points into the loaded scene, so fetch it again after a reload instead of
    // keeping it.
    Text& label(const std::string& path) { return *object(path).getComponent<Text>(); }
    const std::string& reward(const std::string& row) { return label("Canvas/Complete_Panel/Card/" + row).text; }
};

// ---- creation and start

TEST_F(LevelManagerTest, Mode2Level5KeepsTheControlsHiddenAndActivatesItsLevel) {
    // Mode 2 reads its level from kLevelIndex2. The mode 1 number is not stored here and so reads
    // 0 below.
    startLevel({{keys::kMode, 2}, {keys::kLevelIndex2, 5}, {keys::kCartNo, 4}});
    EXPECT_FALSE(shown("Canvas/GamePlayPanel"));
    EXPECT_TRUE(shown("Levels2/Level5"));
    EXPECT_FALSE(shown("Levels/Level0"));
    EXPECT_TRUE(shown("Carts/Cart4"));
    EXPECT_TRUE(near(object("Carts/Cart4").transform().position(), {-839.5f, -0.273f, 474.63f}));
    EXPECT_EQ(analytics.customNames(), std::vector<std::string>{"ParkingLevelStart 5"});
    EXPECT_EQ(level().levelNumber(), 0);
    EXPECT_EQ(level().levelNumber2(), 5);
    // Mode 2 has no call: nothing rings.
    run(15);
    EXPECT_FALSE(shown("Canvas/CallPanel"));
}

// With no keys stored the mode matches neither 1 nor 2, so no level is switched on and no start
// event is sent, while the cart number falls back to 0.
TEST_F(LevelManagerTest, AFreshStoreActivatesNoLevelButStillTheCartAndTheCaller) {
    startLevel({});
    EXPECT_TRUE(shown("Carts/Cart0"));
    for (int i = 0; i <= 20; ++i) {
        EXPECT_FALSE(shown("Levels/Level" + std::to_string(i)));
        EXPECT_FALSE(shown("Levels2/Level" + std::to_string(i)));
    }
    EXPECT_TRUE(analytics.events.empty());
    // The name is picked from a list, so only the fixed part of the line can be checked here.
    EXPECT_NE(level().CallingKid->text.find(" 正在打电话给你"), std::string::npos);
    EXPECT_TRUE(level().OnlyOnce);
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(LevelManagerTest, TheCallerIsOneOfTheNamesAndTheLookOneOfTheFirstFour) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    const std::string line = level().CallingKid->text;
    bool known = false;
    // Compares the whole line, so a name that is merely contained in it does not count.
    for (const auto& name : level().KidNames) known = known || line == name + " 正在打电话给你";
    EXPECT_TRUE(known) << line;
    const auto look = level().kidMaterial->texture("_MainTex");
    bool first4 = false;
    for (int i = 0; i < 4; ++i) first4 = first4 || look == level().kidsTexture[i];
    EXPECT_TRUE(first4);
    // The child's figure in the level shares that material.
    EXPECT_EQ(object("Levels/Level1/DeliveryPoint/Boy").getComponent<SkinnedMeshRenderer>()->material,
              level().kidMaterial);
}

TEST_F(LevelManagerTest, AnInterstitialIsAskedForOneAndAHalfRealSecondsAfterTheStart) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}});
    // At half speed the 75 steps are about 1.5 s of real time but only about 0.75 s of game time,
    // so a delay counted in game time would still show 0 at the second check.
    Time::setTimeScale(0.5f);
    driver->step(73);  // 1.48 s of real time
    EXPECT_EQ(interstitials(), 0);
    driver->step(2);
    EXPECT_EQ(interstitials(), 1);
}

TEST_F(LevelManagerTest, StoredValuesPastTheScenesArraysStopOnlyThatStep) {
    struct Case {
        KeyValues keys;
        bool controls;  // mode 1 shows the driving controls before the bad value stops the step
    };
    // The carts run from 0 to 6 and the levels from 0 to 20, so 9, 25 and -3 all miss, and the
    // last row tries both ends of int. The lowest int is written as a subtraction because
    // 2147483648 does not fit an int before the minus is applied.
    const Case cases[] = {
        {{{keys::kMode, 1}, {keys::kLevelIndex, 3}, {keys::kCartNo, 9}}, true},
        {{{keys::kMode, 1}, {keys::kLevelIndex, 25}}, true},
        {{{keys::kMode, 2}, {keys::kLevelIndex2, -3}}, false},
        {{{keys::kMode, 1}, {keys::kLevelIndex, 2147483647}, {keys::kCartNo, -2147483647 - 1}}, true},
    };
    for (const auto& c : cases) {
        // c refers to the array element itself, so the pointer difference is the row's index.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // Emptied for each row, so an error left by the row before cannot satisfy the checks
        // below.
        engine->log().clear();
        startLevel(c.keys);
        EXPECT_GE(scriptErrors(), 1);
        EXPECT_TRUE(logged("LevelManager.")) << "the error names the controller";
        run(10);
        // The scene goes on: the camera button, or its method where the controls stay hidden,
        // still answers.
        ASSERT_EQ(shown("Canvas/GamePlayPanel"), c.controls);
        // Whether the map is up at this point differs between rows, so the state is noted and the
        // check is only that it flips.
        const bool mapWasShown = shown("Canvas/CameraPannel");
        if (c.controls)
            EXPECT_TRUE(press("Canvas/GamePlayPanel/CameraButton"));
        else
            EXPECT_EQ(sendMessage(object("LevelManager"), "Camera"), 1);
        EXPECT_NE(shown("Canvas/CameraPannel"), mapWasShown);
    }
}

// ---- controls

TEST_F(LevelManagerTest, RacePedalSetsRunOnEveryReindeerAndReleasingChangesNothing) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    // Without this the loops below would pass on an empty list.
    ASSERT_GE(level().CartsAnimal.size(), 2);
    driver->pointerDown("Canvas/GamePlayPanel/Race");
    for (auto& deer : level().CartsAnimal) EXPECT_TRUE(deer->isTriggerSet("Run"));
    driver->pointerUp("Canvas/GamePlayPanel/Race");
    // The trigger is still set after the release, so letting go of the pedal must not reset it.
    for (auto& deer : level().CartsAnimal) EXPECT_TRUE(deer->isTriggerSet("Run"));
}

TEST_F(LevelManagerTest, BrakePedalLightsEveryBrakeLampWhileHeld) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}, {keys::kCartNo, 3}});
    // Reads whether the Light component is enabled, not whether its object is active, so it also
    // works for the carts that are not on show.
    auto lamp = [&](int cart) {
        return object("Carts/Cart" + std::to_string(cart) + "/BrakeLight").getComponent<Light>()->enabled();
    };
    EXPECT_FALSE(lamp(3));
    driver->pointerDown("Canvas/GamePlayPanel/Brake");
    // Cart 3 is the chosen one, yet the lamps of carts 0 to 6 all have to follow the pedal.
    for (int c = 0; c < 7; ++c) EXPECT_TRUE(lamp(c)) << c;
    driver->pointerUp("Canvas/GamePlayPanel/Brake");
    for (int c = 0; c < 7; ++c) EXPECT_FALSE(lamp(c)) << c;
}

TEST_F(LevelManagerTest, TheAnswerShowsTheCameraPanelAndEachPressToggles) {
    answered(2);
    EXPECT_TRUE(shown("Canvas/CameraPannel"));
    EXPECT_TRUE(shown("Canvas/MapClose"));
    // Answering has already opened the panel, so the first press closes it.
    const bool expected[] = {false, true, false};
    for (bool want : expected) {
        ASSERT_TRUE(press("Canvas/GamePlayPanel/CameraButton"));
        EXPECT_EQ(shown("Canvas/CameraPannel"), want);
        for (auto& b : level().CameraButton) EXPECT_EQ(b->activeSelf(), want);
    }
    // Camera also puts the game speed back: 0.3 becomes 1.
    Time::setTimeScale(0.3f);
    level().Camera();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LevelManagerTest, PauseTwiceThenResume) {
    answered(2);
    // Interstitials are compared with this count, since the ring and the answer have already added
    // theirs.
    const int before = interstitials();
    driver->step(100);
    ASSERT_FALSE(cartFrozen());
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_TRUE(cartFrozen());
    // OnlyOnce is true while the level can be played and false while it is paused or after it has
    // ended.
    EXPECT_FALSE(level().OnlyOnce);
    level().Pause();
    // Long enough for a delayed interstitial to go out, so a second request would be counted.
    run(2);
    EXPECT_EQ(interstitials() - before, 1) << "the second pause does nothing";
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Resume"));
    run(2);
    EXPECT_FALSE(shown("Canvas/PausePannel"));
    EXPECT_FALSE(cartFrozen());
    EXPECT_TRUE(level().OnlyOnce);
    // One for the pause and one for the resume.
    EXPECT_EQ(interstitials() - before, 2);
}

TEST_F(LevelManagerTest, ResumeActsOnlyOnAPausedLevel) {
    const char* ends[] = {"ShowLevelCompleted", "ShowLevelFailed"};
    for (const char* end : ends) {
        SCOPED_TRACE(end);
        // Loads a fresh level on each round, so the first ending does not carry over into the
        // second.
        answered(2);
        sendMessage(object("LevelManager"), end);
        // Read before the ending's own delayed interstitial goes out, which is why the check below
        // expects one more.
        const int before = interstitials();
        level().Resume();
        run(2);
        EXPECT_FALSE(shown("Canvas/PausePannel"));
        // The flag is false after a pause as well as after an ending, so Resume cannot decide by
        // it alone. If it did, it would bring a finished level back to life.
        EXPECT_FALSE(level().OnlyOnce) << "the ended level stays ended";
        EXPECT_TRUE(shown(std::string(end) == "ShowLevelFailed" ? "Canvas/OverPanel" : "Canvas/Complete_Panel"));
        EXPECT_EQ(interstitials(), before + 1) << "only the end's own interstitial";
    }
    // A resume without a pause leaves a running level as it is.
    answered(2);
    const int before = interstitials();
    level().Resume();
    run(2);
    EXPECT_EQ(interstitials(), before);
    EXPECT_TRUE(level().OnlyOnce);
}

TEST_F(LevelManagerTest, TheCallAndThePausePanelShowWhicheverCameLastOnTop) {
    // Among siblings, the higher index counts as the one on top.
    auto above = [&](const char* top, const char* under) {
        return object(top).transform().siblingIndex() > object(under).transform().siblingIndex();
    };
    // Starts the level without answered, because the call has to be still ringing when the pause
    // comes.
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    // A pause while ringing covers the call.
    runUntilSinceLoad(6.1);
    ASSERT_TRUE(shown("Canvas/CallPanel"));
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    EXPECT_TRUE(above("Canvas/PausePannel", "Canvas/CallPanel"));
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Resume"));
    EXPECT_FALSE(shown("Canvas/CallPanel"));
    // The call comes back 4 s later; a pause just before it rings puts the ring on top.
    run(3.5);
    // Pausing at 3.5 s and running 1 s more takes the time past the 4 s mark, so the call's wait
    // goes on during a pause.
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    run(1);
    ASSERT_TRUE(shown("Canvas/CallPanel"));
    ASSERT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_TRUE(above("Canvas/CallPanel", "Canvas/PausePannel"));
    // The loading cover stays over both.
    EXPECT_TRUE(above("Canvas/LoadingPanel", "Canvas/CallPanel"));
}

TEST_F(LevelManagerTest, TheSoundSwitchSetsTheMasterVolumeWhichOutlivesTheScene) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    ASSERT_TRUE(press("Canvas/GamePlayPanel/SoundOn"));
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_FALSE(shown("Canvas/GamePlayPanel/SoundOn"));
    EXPECT_TRUE(shown("Canvas/GamePlayPanel/SoundOff"));
    setKey(keys::kLevelIndex, 2);
    startLevel({});
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // The buttons belong to the scene and start afresh, while the volume is carried over. SoundOn
    // therefore has to be pressed again before SoundOff is there to press.
    EXPECT_TRUE(shown("Canvas/GamePlayPanel/SoundOn"));
    ASSERT_TRUE(press("Canvas/GamePlayPanel/SoundOn"));
    ASSERT_TRUE(press("Canvas/GamePlayPanel/SoundOff"));
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(shown("Canvas/GamePlayPanel/SoundOn"));
}

TEST_F(LevelManagerTest, JingleAndBackgroundMusicTakeTurns) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    EXPECT_TRUE(shown("BgSound"));
    EXPECT_FALSE(shown("JingleBell"));
    level().jingel();
    // The sound coming on is checked for playing, because an active object alone would not prove
    // that it is heard.
    EXPECT_TRUE(object("JingleBell").getComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(shown("BgSound"));
    level().Sound();
    EXPECT_FALSE(shown("JingleBell"));
    EXPECT_TRUE(object("BgSound").getComponent<AudioSource>()->isPlaying());
}

TEST_F(LevelManagerTest, LoadingPanelStatusShowsAndHides) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    level().LoadingPanelStatus(true);
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
    level().LoadingPanelStatus(false);
    EXPECT_FALSE(shown("Canvas/LoadingPanel"));
}

// ---- the level end

struct RewardCase {
    // total is the sum of the other two: for level 3, 700 + 290 = 990.
    int level, levelReward, timeReward, total;
};

TEST_F(LevelManagerTest, TheRewardDependsOnTheLevelNumberOnly) {
    // In these rows the time reward is 200 plus 30 for each level: 230 at level 1, 500 at level
    // 10, 800 at level 20.
    const RewardCase cases[] = {
        {0, 450, 200, 650}, {1, 550, 230, 780}, {3, 700, 290, 990}, {10, 1200, 500, 1700}, {20, 1950, 800, 2750}};
    // Both modes run the same rows and the cart changes from row to row, so neither may affect the
    // amounts.
    for (int mode : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " level " << c.level);
            analytics.events.clear();
            const std::string_view levelKey = mode == 1 ? keys::kLevelIndex : keys::kLevelIndex2;
            const std::string_view progress = mode == 1 ? keys::kLevels : keys::kLevels2;
            // The balance starts at 100 to show that the reward is added to it, not written over
            // it: level 0 ends at 100 + 650 = 750.
            startLevel({{keys::kMode, mode},
                        {levelKey, c.level},
                        {progress, 0},
                        {keys::kTotalSP, 100},
                        {keys::kCartNo, c.level % 7}});
            ASSERT_TRUE(deliver());
            EXPECT_TRUE(shown("Canvas/Complete_Panel"));
            EXPECT_EQ(reward("Levelreward"), std::to_string(c.levelReward)) << mode << " " << c.level;
            EXPECT_EQ(reward("TimeReward"), std::to_string(c.timeReward));
            EXPECT_EQ(reward("TotalReward"), std::to_string(c.total));
            EXPECT_EQ(key(keys::kLevelReward), c.levelReward);
            EXPECT_EQ(key(keys::kTimeReward), c.timeReward);
            EXPECT_EQ(key(keys::kTotalSP), 100 + c.total);
            EXPECT_EQ(key(progress), c.level);
            const std::string event =
                std::string(mode == 1 ? "DeliveryLevelComplete " : "ParkingLevelComplete ") + std::to_string(c.level);
            // Takes the last event, because the start of the level has sent one before it.
            EXPECT_EQ(analytics.customNames().back(), event);
        }
    }
}

// The card shows the time left as the clock shows it, and calls the second line a level bonus:
// both lines go by the level's number, so a quick and a slow delivery of level 1 pay the same.
TEST_F(LevelManagerTest, TheCompleteCardShowsTheTimeLeftBesideTheLevelBonus) {
    struct Case {
        double drive;  // seconds from answering to the cart's arrival at the door
        int used;      // seconds off the limit the card shows: the clock runs on through the 2 s
                       // of the delivery, a second off at each tick
    };
    // The clock loses whole seconds over the drive plus the 2 s of delivery: 0.5 + 2 = 2.5 takes
    // off 2, 12.3 + 2 = 14.3 takes off 14, and 30 + 2 takes off 32.
    const Case cases[] = {{0.5, 2}, {12.3, 14}, {30.0, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive);
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}, {keys::kTotalSP, 0}});
        runUntilSinceLoad(6.1);
        ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
        // The limit is taken from the scene's timer right after the answer, so the test holds for
        // whatever limit the level has.
        const int limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
        run(c.drive);
        ASSERT_TRUE(deliver());
        EXPECT_EQ(reward("TimeLeft"), GameTime::format(limit - c.used));
        EXPECT_EQ(reward("TimeLeft"), label("Canvas/Clock/Time").text);
        EXPECT_EQ(reward("TimeReward"), "230");
        // 550 + 230, the same for all three drives.
        EXPECT_EQ(key(keys::kTotalSP), 780);
        // The domestic build these fixtures play reads Chinese; the overseas build's words are
        // the scene's own.
        EXPECT_EQ(reward("TimeRewardName"), "关卡加成");
        EXPECT_EQ(reward("TimeLeftName"), "剩余时间");
    }
}

TEST_F(LevelManagerTest, TheTwoCallsOfADeliveryPayOnce) {
    answered(1, {{keys::kLevels, 0}, {keys::kTotalSP, 0}});
    const int before = interstitials();
    level().ShowLevelCompleted();
    level().ShowLevelCompleted();
    // 550 + 230 paid once; paying for both calls would give 1560.
    EXPECT_EQ(key(keys::kTotalSP), 780);
    EXPECT_EQ(key(keys::kLevels), 1);
    EXPECT_EQ(key(keys::kLevelReward), 550);
    run(2);
    EXPECT_EQ(interstitials() - before, 1);
    // The clock running out afterwards changes nothing either.
    run(130);
    EXPECT_FALSE(shown("Canvas/OverPanel"));
    EXPECT_EQ(key(keys::kTotalSP), 780);
}

TEST_F(LevelManagerTest, ReplayingAnEarlierLevelPaysAgainAndKeepsProgress) {
    answered(3, {{keys::kLevels, 7}, {keys::kTotalSP, 10}});
    ASSERT_TRUE(deliver());
    // Level 3 pays 700 + 290 = 990 on top of the 10 already there. Progress stays at 7 because 3
    // is lower.
    EXPECT_EQ(key(keys::kTotalSP), 1000);
    EXPECT_EQ(key(keys::kLevels), 7);
}

TEST_F(LevelManagerTest, NothingCompletesWhilePaused) {
    answered(2);
    level().Pause();
    // Called directly, since the point is that the controller itself refuses, whatever asks for
    // the completion.
    level().ShowLevelCompleted();
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
    EXPECT_EQ(key(keys::kTotalSP), 0);
}

TEST_F(LevelManagerTest, ABalanceNearTheLimitStaysAtTheLimit) {
    // Level 20 pays 2750, and 2147483000 + 2750 is beyond the largest int. The sum has to stop at
    // that limit, as a wrapped balance would turn negative.
    answered(20, {{keys::kTotalSP, 2147483000}, {keys::kLevelReward, 2147483600}});
    ASSERT_TRUE(deliver());
    EXPECT_EQ(key(keys::kTotalSP), 2147483647);
    // The delivery has just stored its own level reward, so the large value is put back by hand.
    // Adding 100 to 2147483600 then passes the limit too.
    setKey(keys::kLevelReward, 2147483600);
    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/x2"));
    videoWatched();
    EXPECT_EQ(key(keys::kLevelReward), 2147483647);
    EXPECT_EQ(key(keys::kTotalSP), 2147483647);
}

TEST_F(LevelManagerTest, FailureShowsItsPanelOnceAndTouchesNoKey) {
    answered(4, {{keys::kTotalSP, 5}});
    // Compares the whole store, so a key that was added or removed would show up as well as one
    // that was changed.
    const auto before = engine->store().snapshot();
    level().ShowLevelFailed();
    level().ShowLevelFailed();
    EXPECT_TRUE(shown("Canvas/OverPanel"));
    EXPECT_EQ(engine->store().snapshot(), before);
    EXPECT_FALSE(deliver()) << "driving into the house after the level failed wins nothing";
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
}

TEST_F(LevelManagerTest, ThePlus100ButtonPaysOnceForAWatchedVideoAndTheCardAddsUp) {
    answered(1, {{keys::kTotalSP, 0}});
    ASSERT_TRUE(deliver());
    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/x2"));
    EXPECT_EQ(host.count("showVideo"), 1);
    videoClosed();
    EXPECT_EQ(reward("Levelreward"), "550") << "a video closed early pays nothing";
    EXPECT_EQ(key(keys::kTotalSP), 780);
    // A video closed early does not use up the offer, so the button must ask for another.
    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/x2"));
    videoWatched();
    videoWatched();  // a second completion message for the same video
    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/x2"));
    videoWatched();
    // The button was pressed three times, but the third press came after the payment.
    EXPECT_EQ(host.count("showVideo"), 2) << "once paid, the button asks for no more videos";
    EXPECT_EQ(reward("Levelreward"), "650");
    EXPECT_EQ(reward("TimeReward"), "230");
    EXPECT_EQ(reward("TotalReward"), "880");
    EXPECT_EQ(key(keys::kLevelReward), 650);
    // 780 from the delivery plus 100 from the video.
    EXPECT_EQ(key(keys::kTotalSP), 880) << "the card's total is what was paid";
}

TEST_F(LevelManagerTest, ThePlus100ButtonPaysNothingBeforeTheLevelIsComplete) {
    answered(1, {{keys::kTotalSP, 0}});
    // Called directly because the button sits on the completion card, which is not up yet.
    level().x2Vedio();
    videoWatched();
    EXPECT_EQ(host.count("showVideo"), 0);
    EXPECT_EQ(key(keys::kTotalSP), 0);
}

TEST_F(LevelManagerTest, TheCoinVideoPays100WhenWatchedToTheEnd) {
    answered(1, {{keys::kTotalSP, 40}});
    level().ShowLevelFailed();
    ASSERT_TRUE(press("Canvas/OverPanel/Card/Coins"));
    EXPECT_EQ(host.count("showVideo"), 1);
    // Pressing only asks for the video; the coins wait for the message that it was watched.
    EXPECT_EQ(key(keys::kTotalSP), 40);
    videoClosed();
    EXPECT_EQ(key(keys::kTotalSP), 40);
    ASSERT_TRUE(press("Canvas/OverPanel/Card/Coins"));
    videoWatched();
    EXPECT_EQ(key(keys::kTotalSP), 140);
    EXPECT_TRUE(logged("这里写获得奖励的方法"));
    // A second completion message for the same video pays nothing; a new video pays again.
    videoWatched();
    EXPECT_EQ(key(keys::kTotalSP), 140);
    ASSERT_TRUE(press("Canvas/OverPanel/Card/Coins"));
    videoWatched();
    videoWatched();
    EXPECT_EQ(key(keys::kTotalSP), 240);
    level().orderSuccess(7);
    EXPECT_EQ(key(keys::kTotalSP), 240);
}

TEST_F(LevelManagerTest, AVideoFinishedAfterTheLevelWasLeftPaysNothing) {
    answered(1, {{keys::kTotalSP, 0}});
    level().ShowLevelFailed();
    ASSERT_TRUE(press("Canvas/OverPanel/Card/Coins"));
    // Leaves the level while the video is still open, so its message arrives in the scene that
    // replaced this one. The request belonged to the old controller, and the new one must neither
    // pay nor raise an error.
    ASSERT_TRUE(press("Canvas/OverPanel/Card/Restart"));
    driver->step(2);
    videoWatched();
    EXPECT_EQ(key(keys::kTotalSP), 0);
    EXPECT_EQ(scriptErrors(), 0);
}

struct SkipCase {
    // The stored values before the skip; the want fields are those after it.
    int mode, level, progress;
    int wantProgress, wantLevel;
    const char* wantScene;
    int wantLevelNumber;  // of the reloaded level scene
};

TEST_F(LevelManagerTest, TheSkipAdvancesTheLevelAndNeverLoadsOnePastTwenty) {
    // Progress rises to the skipped level but never falls: level 5 with progress 4 gives 5, level
    // 4 with progress 6 keeps 6. The chosen level goes up by one, and when that makes 21 the menu
    // is loaded instead. The 0 in that row is not compared.
    const SkipCase cases[] = {
        {1, 5, 4, 5, 6, "Scene_1", 6},      {1, 4, 3, 4, 5, "Scene_1", 5},    {1, 4, 6, 6, 5, "Scene_1", 5},
        {1, 20, 19, 20, 21, "MainMenu", 0}, {2, 9, 9, 10, 10, "Scene_1", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
        const std::string_view levelKey = c.mode == 1 ? keys::kLevelIndex : keys::kLevelIndex2;
        const std::string_view progressKey = c.mode == 1 ? keys::kLevels : keys::kLevels2;
        startLevel({{keys::kMode, c.mode}, {levelKey, c.level}, {progressKey, c.progress}});
        level().ShowLevelFailed();
        ASSERT_TRUE(press("Canvas/OverPanel/Card/Skip"));
        EXPECT_EQ(key(levelKey), c.level) << "nothing before the video is watched";
        videoWatched();
        EXPECT_EQ(key(progressKey), c.wantProgress) << c.mode << " " << c.level;
        EXPECT_EQ(key(levelKey), c.wantLevel);
        EXPECT_TRUE(shown("Canvas/LoadingPanel"));
        // A little over the one second for which the loading panel covers the change.
        run(1.1);
        EXPECT_EQ(engine->activeSceneName(), c.wantScene);
        // The menu has no level controller to ask, so the number is read only where the level
        // scene came back.
        if (std::string(c.wantScene) == "Scene_1") {
            EXPECT_EQ(c.mode == 1 ? level().levelNumber() : level().levelNumber2(), c.wantLevelNumber);
        }
        // The menu row ends outside the level scene, so it is loaded again before the next round.
        engine->loadSceneNow("Scene_1");
    }
}

TEST_F(LevelManagerTest, NextRaisesTheLevelAfterOneSecond) {
    answered(3);
    ASSERT_TRUE(deliver());
    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/Next"));
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
    // 50 steps make one second here: after 49 the key is untouched, and the 50th raises it. The
    // scene with the new level is up one step later.
    driver->step(49);
    EXPECT_EQ(key(keys::kLevelIndex), 3);
    driver->step(1);
    EXPECT_EQ(key(keys::kLevelIndex), 4);
    driver->step(1);
    EXPECT_EQ(level().levelNumber(), 4);
    EXPECT_TRUE(shown("Levels/Level4"));
}

TEST_F(LevelManagerTest, NextOnLevel20GoesToTheMenu) {
    answered(20);
    ASSERT_TRUE(deliver());
    ASSERT_TRUE(press("Canvas/Complete_Panel/Card/Next"));
    // Looked at after 0.9 s and again at 1.1 s, on either side of the one-second delay.
    run(0.9);
    EXPECT_EQ(engine->activeSceneName(), "Scene_1");
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
    run(0.2);
    EXPECT_EQ(engine->activeSceneName(), "MainMenu");
    // Next leaves the stored level at 20, whereas a skip from level 20 stores 21.
    EXPECT_EQ(key(keys::kLevelIndex), 20);
}

TEST_F(LevelManagerTest, NextWithoutAModeLoadsNothing) {
    startLevel({});
    level().Next();
    // Three times the usual delay, so a load that was merely late would be noticed.
    run(3);
    EXPECT_EQ(engine->activeSceneName(), "Scene_1");
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
}

TEST_F(LevelManagerTest, MainMenuLoadsTheMenuAfterOneSecondUnderTheLoadingPanel) {
    answered(2);
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    ASSERT_TRUE(press("Canvas/PausePannel/Card/MainMenu"));
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
    run(0.9);
    EXPECT_EQ(engine->activeSceneName(), "Scene_1");
    run(0.2);
    EXPECT_EQ(engine->activeSceneName(), "MainMenu");
}

TEST_F(LevelManagerTest, RestartReloadsTheSameLevelAtNormalSpeedAndItsInterstitialNeverFires) {
    answered(6);
    // Slowed down on purpose, so the check after Restart shows that the speed is put back to 1.
    Time::setTimeScale(0.5f);
    const int before = interstitials();
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    run(2);
    // Counted after the pause's own interstitial has gone out, so only requests made from Restart
    // onwards can add to it.
    const int afterPause = interstitials();
    EXPECT_EQ(afterPause - before, 1);
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Restart"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    driver->step(2);
    EXPECT_EQ(level().levelNumber(), 6);
    EXPECT_TRUE(level().OnlyOnce);
    // With the two steps above this is still just short of 1.5 s, so nothing may have gone out
    // yet.
    run(1.4);
    EXPECT_EQ(interstitials(), afterPause);
    run(0.2);
    // Had the request made by Restart outlived the old scene, the count would be two higher.
    EXPECT_EQ(interstitials(), afterPause + 1);  // the new level's own request
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

TEST_F(LevelManagerTest, ThePrivacyAndMoreGamesButtonsAskTheHostForItsPages) {
    answered(1);
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Privacy"));
    EXPECT_EQ(host.count("yszc"), 1);
    // Pressed without pausing again, so opening the first page has to leave the pause panel up.
    ASSERT_TRUE(press("Canvas/PausePannel/Card/MoreGames"));
    EXPECT_EQ(host.count("more"), 1);
    EXPECT_TRUE(system.openedUrls.empty()) << "the host shows its own page";
}

}  // namespace
}  // namespace jc::test
