// The classic level controller on the real "zarn_santa": a level started from the menu, its
// end at the child's house with the reward and the next position, the skip for coins, the
// videos, the pedal, the pause during the ring, and the ways back into the scene.
#include "support/classic_fixture.hpp"

#include "engine/engine.hpp"
#include "game/level/game_time.hpp"
#include "game/level/level_play_script.hpp"
#include "game/state/save_keys.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc::test {
namespace {

using ClassicLevel = ClassicFixture;

// Searches from the newest event back, so an older event of the same kind cannot satisfy a check.
// It returns nullptr when there is none, so assert before dereferencing. The pointer refers into
// a.events, so read it before more events are recorded.
const RecordingAnalytics::Event* lastOf(const RecordingAnalytics& a, const std::string& kind) {
    for (auto it = a.events.rbegin(); it != a.events.rend(); ++it)
        if (it->kind == kind) return &*it;
    return nullptr;
}

// Position 0 pays 450 for the level plus 200 as the second reward, 650 in all, and the coins start
// at nothing, so the stored total is 650 too.
TEST_F(ClassicLevel, CompletingPositionZeroPaysAndOpensTheNextPosition) {
    openClassic();
    startPosition(0);
    answerCall();
    EXPECT_TRUE(shown("GameplayCanvas/Clock"));
    EXPECT_TRUE(shown("Checkpoints0"));
    EXPECT_TRUE(shown("Gift0"));
    EXPECT_TRUE(shown("Arrows/ArrowSet0"));
    EXPECT_TRUE(shown("GameplayCanvas/CameraPanel"));
    rollIntoTheHouse();
    // The panel opens some time after the cart is in the house, so the test waits for it, at most
    // 2.5 seconds, instead of checking at once.
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CompletePanel"); }, 2.5));
    EXPECT_TRUE(shown("GameplayCanvas/InHousePanel"));
    EXPECT_EQ(level().Levelreward->text, "450");
    EXPECT_EQ(level().TimeReward->text, "200");
    EXPECT_EQ(level().TotalReward->text, "650");
    // The time left, as the clock shows it; the second line is a level bonus, by position.
    EXPECT_EQ(level().TimeLeft->text, object("GameplayCanvas/Clock/Time").getComponent<Text>()->text);
    EXPECT_FALSE(level().TimeLeft->text.empty());
    EXPECT_EQ(object("GameplayCanvas/CompletePanel/Card/TimeRewardName").getComponent<Text>()->text, "关卡加成");
    EXPECT_EQ(key(keys::kLevels), 1);
    EXPECT_EQ(key(keys::kLevelIndex), 1);
    EXPECT_EQ(key(keys::kTotalSP), 650);
    const auto* done = lastOf(analytics, "level_complete");
    ASSERT_NE(done, nullptr);
    // Positions count from 0 but analytics count from 1, so position 0 is reported as level 1.
    EXPECT_EQ(done->level, 1);
    // The child reaching the cart asks again; the level pays once.
    run(3.0);
    EXPECT_EQ(key(keys::kTotalSP), 650);
    EXPECT_EQ(scriptErrors(), 0);

    // The next level: the scene reloads straight into position 1.
    ASSERT_TRUE(press("GameplayCanvas/CompletePanel/Card/Next"));
    ASSERT_TRUE(untilReloaded());
    EXPECT_TRUE(shown(kPlay));
    EXPECT_TRUE(shown("Levels/Level1"));
    EXPECT_FALSE(shown("Levels/Level0"));
    EXPECT_EQ(level().position(), 1);
}

// Finishing position 1 moves the stored index to 2, while the progress of 4 is already further on
// and must not be lowered or raised. The total of 780 is what position 1 pays, against 650 for
// position 0.
TEST_F(ClassicLevel, ReplayingAnOlderPositionMovesOnWithoutOpeningMore) {
    openClassic({{keys::kLevels, 4}});
    startPosition(1);
    answerCall();
    rollIntoTheHouse();
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CompletePanel"); }, 2.5));
    EXPECT_EQ(key(keys::kLevelIndex), 2);
    EXPECT_EQ(key(keys::kLevels), 4);
    EXPECT_EQ(level().TotalReward->text, "780");
}

// Doubling turns the 450 into 900 in its label and in its stored key. The total and the coins keep
// the 650 that was paid when the level ended.
TEST_F(ClassicLevel, TheDoubleRewardDoublesTheShownLevelRewardOnly) {
    openClassic();
    startPosition(0);
    answerCall();
    rollIntoTheHouse();
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CompletePanel"); }, 2.5));
    level().x2Vedio();
    EXPECT_EQ(level().Levelreward->text, "900");
    EXPECT_EQ(key(keys::kLevelReward), 900);
    EXPECT_EQ(level().TotalReward->text, "650");
    EXPECT_EQ(key(keys::kTotalSP), 650);
}

// Each host message follows its own press of the video button. A close leaves the coins at 650,
// and a completed video adds 100, which gives 750.
TEST_F(ClassicLevel, TheRewardedVideoPaysOnlyWhenWatched) {
    openClassic();
    startPosition(0);
    answerCall();
    rollIntoTheHouse();
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CompletePanel"); }, 2.5));
    ASSERT_TRUE(press("GameplayCanvas/CompletePanel/Card/Video"));
    host.send("onVideoClose");
    EXPECT_EQ(key(keys::kTotalSP), 650);
    ASSERT_TRUE(press("GameplayCanvas/CompletePanel/Card/Video"));
    host.send("onVideoComplete");
    EXPECT_EQ(key(keys::kTotalSP), 750);
}

// One wallet at the start of the level, and whether the skip is expected to go through with it.
struct SkipCase {
    int coins;
    bool skips;
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.coins << " coins"; }

class ClassicSkip : public ClassicFixture, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(ClassicSkip, SkippingCostsOneHundredCoins) {
    const SkipCase c = GetParam();
    openClassic({{keys::kTotalSP, c.coins}});
    startPosition(0);
    answerCall();
    // The failure is called directly, so the case does not have to wait for the clock to run out.
    level().ShowLevelFailed();
    ASSERT_TRUE(shown("GameplayCanvas/OverPanel"));
    ASSERT_TRUE(press("GameplayCanvas/OverPanel/Card/Skip"));
    if (!c.skips) {
        EXPECT_TRUE(shown("GameplayCanvas/EnoughCoin"));
        EXPECT_EQ(key(keys::kTotalSP), c.coins);
        EXPECT_EQ(key(keys::kLevelIndex), 0);
        EXPECT_EQ(key(keys::kLevels), 0);
        // The two runs bracket a display time of about five seconds: the notice is still up after
        // 4.9 and gone by 5.1.
        run(4.9);
        EXPECT_TRUE(shown("GameplayCanvas/EnoughCoin"));
        run(0.2);
        EXPECT_FALSE(shown("GameplayCanvas/EnoughCoin"));
        // A refused skip must not reload the scene. A paid one does, as the other branch waits
        // for, and would raise this count.
        EXPECT_EQ(engine->sceneLoadCount(), 2u);
        return;
    }
    // With exactly 100 coins the skip leaves 0, and both the index and the progress go from 0 to
    // 1, as they do after a completed level.
    EXPECT_EQ(key(keys::kTotalSP), c.coins - 100);
    EXPECT_EQ(key(keys::kLevelIndex), 1);
    EXPECT_EQ(key(keys::kLevels), 1);
    ASSERT_TRUE(untilReloaded());
    EXPECT_TRUE(shown(kPlay));
    EXPECT_TRUE(shown("Levels/Level1"));
}

// 99 and 100 lie on either side of the price, so a comparison that is off by one fails a case. The
// generator names them "99Coins" and "100Coins", since test names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Coins, ClassicSkip, ::testing::Values(SkipCase{99, false}, SkipCase{100, true}),
                         [](const auto& info) { return std::to_string(info.param.coins) + "Coins"; });

TEST_F(ClassicLevel, TheRacePedalRunsTheReindeerOnlyWhenTheCartMoves) {
    openClassic();
    startPosition(0);
    answerCall();
    // Adds up the "Run" triggers of all reindeer. The counts keep growing, so the later checks
    // compare against a value taken beforehand.
    auto runs = [&] {
        int n = 0;
        for (auto& deer : level().CartsAnimal) n += deer->triggerCount("Run");
        return n;
    };
    // Every cart's team rides along with the driven cart, the chosen one shown.
    const int deer = level().CartsAnimal.size();
    // With a single reindeer, a trigger for the whole team could not be told from a trigger for
    // just one.
    ASSERT_GE(deer, 2);
    level().RaceDown();
    EXPECT_EQ(runs(), 0);
    driver->pointerDown("GameplayCanvas/Drive/Race");
    // The pedal is held until the cart really moves, because RaceDown at rest has just been shown
    // to trigger nothing. The count is taken after that, so triggers set by the press itself do
    // not matter.
    ASSERT_TRUE(driver->runUntil([] { return VehicleController::player->currentSpeed() >= 1.0f; }, 3.0));
    const int before = runs();
    level().RaceDown();
    EXPECT_EQ(runs() - before, deer);
    // Two moving carts set the trigger twice on every reindeer.
    level().Cars.push_back(level().Cars[0]);
    level().RaceDown();
    // One trigger each from the earlier call plus two each from this one: with 2 reindeer that is
    // 2 + 4 = 6.
    EXPECT_EQ(runs() - before, 3 * deer);
    driver->pointerUp("GameplayCanvas/Drive/Race");
}

TEST_F(ClassicLevel, APauseDuringTheRingSilencesItUntilTheResume) {
    openClassic();
    startPosition(0);
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CallPanel"); }, 8.0));
    auto& ring = *object("GameplayCanvas/CallPanel").getComponent<AudioSource>();
    driver->step();
    EXPECT_EQ(ring.volume, 1.0f);
    ASSERT_TRUE(press("GameplayCanvas/Drive/Pause"));
    EXPECT_TRUE(shown("GameplayCanvas/PausePanel"));
    EXPECT_TRUE(shown("GameplayCanvas/InHousePanel"));
    run(1.0);
    EXPECT_EQ(ring.volume, 0.0f);
    // The house ad beside the pause card opens its page.
    ASSERT_TRUE(press("GameplayCanvas/InHousePanel/Open"));
    ASSERT_EQ(system.openedUrls.size(), 1u);
    // rfind with start position 0 can match only at the front, so this tests that the address
    // begins with the prefix.
    EXPECT_EQ(system.openedUrls[0].rfind("https://", 0), 0u);
    ASSERT_TRUE(press("GameplayCanvas/PausePanel/Card/Resume"));
    EXPECT_TRUE(engine->log().contains("call panal open"));
    EXPECT_FALSE(shown("GameplayCanvas/InHousePanel"));
    // The call is put off and rings again 4 s later, loud again.
    EXPECT_FALSE(shown("GameplayCanvas/CallPanel"));
    EXPECT_FALSE(shown("GameplayCanvas/PausePanel"));
    // A kinematic body ignores forces, so the cart could not be driven after the resume if this
    // flag stayed set.
    EXPECT_FALSE(VehicleController::player->body()->isKinematic);
    // The call must still be absent at 3.9 seconds and present by 4.2, which pins the delay from
    // both sides.
    run(3.9);
    EXPECT_FALSE(shown("GameplayCanvas/CallPanel"));
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CallPanel"); }, 0.3));
    driver->step();
    EXPECT_EQ(ring.volume, 1.0f);
}

TEST_F(ClassicLevel, TheClockFailsTheLevelAndTheMenuButtonReturnsToTheMenu) {
    openClassic();
    startPosition(0);
    answerCall();
    const int limit = object("LevelTimer").getComponent<GameTime>()->Seconds;
    // The clock fails the level two ticks after 00:00.
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/OverPanel"); }, 1.05 * (limit + 2)));
    EXPECT_FALSE(level().OnlyOnce);
    ASSERT_TRUE(press("GameplayCanvas/OverPanel/Card/Menu"));
    EXPECT_TRUE(shown("GameplayCanvas/LoadingPanel"));
    EXPECT_FALSE(playerCart().activeSelf());
    // Starting play from the menu sets this to 1, so the way back has to clear it.
    EXPECT_EQ(run().CartChk, 0);
    ASSERT_TRUE(untilReloaded(1.2));
    EXPECT_TRUE(shown("MenuCanvas/MainPage"));
    EXPECT_FALSE(shown(kPlay));
    EXPECT_EQ(run().Cartindex, 4);
    // A failed level opens nothing, so the stored index is still the position that was played.
    EXPECT_EQ(key(keys::kLevelIndex), 0);
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(ClassicLevel, APositionPastTheLastLevelPlaysNothingButItsPanelsWork) {
    openClassic({{keys::kLevels, 21}, {keys::kLevelIndex, 21}});
    // The first opening stores the progress. Clearing the flag then makes the second one go
    // straight into play, since the menu offers no button for position 21.
    run().isShowMenu = false;
    openClassic();
    EXPECT_TRUE(shown(kPlay));
    for (auto& l : level().Levels) EXPECT_FALSE(l->activeSelf());
    // In the other tests the call comes within 8 seconds of the start, so its absence after that
    // long shows that none was scheduled.
    run(8.0);
    EXPECT_FALSE(shown("GameplayCanvas/CallPanel"));
    ASSERT_TRUE(press("GameplayCanvas/Drive/Pause"));
    ASSERT_TRUE(press("GameplayCanvas/PausePanel/Card/Menu"));
    ASSERT_TRUE(untilReloaded(1.2));
    EXPECT_TRUE(shown("MenuCanvas"));
}

}  // namespace
}  // namespace jc::test
