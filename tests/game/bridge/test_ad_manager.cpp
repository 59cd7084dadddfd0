/*
 * Runs the bridge object against a scripted host and checks what passes between them. A test sets
 * up the host, calls start(), then makes requests on the bridge or steps frames to let its timers
 * run; calls() counts what reached the host, and host.send() plays the host's answers, which run
 * the actions the bridge has stored. The host's ad mode has to be set before start(), because the
 * bridge asks for it once while starting. Where a test needs several bridges, it builds a new
 * engine for each.
 */
#include "bridge_fixture.hpp"

#include "game/state/save_keys.hpp"

namespace jc::test {
namespace {

using AdManager = BridgeFixture;

// ---------------------------------------------------------------- start and ad mode

TEST_F(AdManager, OverseasBuildIgnoresTheHostsAdModeAndSpacesOneSecond) {
    // At home this value would switch the ads off, so the 3 expected below can only come from the
    // overseas setting. The host is still asked, as the list of methods shows.
    host.ggType = 0;
    start(overseas());
    EXPECT_FALSE(bridge().isGuoNei);
    EXPECT_EQ(bridge().ggtype, 3);
    EXPECT_EQ(bridge().insertTimeLimit, 1);
    EXPECT_EQ(loggedExactly("==ggtype==3"), 1);
    EXPECT_EQ(host.methods(), (std::vector<std::string>{"getGGtype", "showBanner"}));

    bridge().showInsert();
    seconds(0.5);
    bridge().showInsert();
    // The first request goes out at once. This one comes half a second later and is dropped, and
    // the log line ends in the seconds passed. Being dropped does not restart the count: at 1 s
    // the next request goes through.
    EXPECT_EQ(calls("showInsert"), 1);
    EXPECT_EQ(loggedExactly("==插屏间隔未到==0.5"), 1);
    seconds(0.5);
    bridge().showInsert();
    EXPECT_EQ(calls("showInsert"), 2);
}

// A publisher's build names its own host class: the bridge's calls and the host app's answers
// follow that one setting.
TEST_F(AdManager, AnotherHostClassIsCalledAndAnswered) {
    for (const char* hostClass : {"com.publisher.games.PlayActivity", "com.game.common.ZeltoMainActivity"}) {
        SCOPED_TRACE(hostClass);
        // A new engine for each pass, because the bridge object outlives scene loads: in a shared
        // engine the first bridge would stay, with its host class, and the second would remove
        // itself.
        Engine fresh;
        FrameDriver d(fresh, kFrame);
        BridgeSettings s = domestic();
        s.calssl = hostClass;
        fresh.registerScene("Startup", [s](Scene& scene) { buildADManager(scene, s); });
        host.clear();
        d.load("Startup");
        d.step();
        EXPECT_EQ(host.hostClass(), hostClass);
        ADManager::_instance->showInsert();
        ADManager::_instance->more();
        EXPECT_EQ(calls("showBanner"), 1);
        EXPECT_EQ(calls("showInsert"), 1);
        EXPECT_EQ(calls("more"), 1);
        EXPECT_EQ(fresh.log().count("script error"), 0);
    }
}

TEST_F(AdManager, OverseasAsksForAnInterstitialEverySixtySecondsOfRealTime) {
    start(overseas());
    Time::setTimeScale(0);          // the game paused: the clock goes on
    // start() has already run one frame, hence the -1: 1 + 1919 = 1920 frames of 1/64 s make 30 s.
    // The next 1919 stop one frame short of 60 s.
    driver.step(30 * kSecond - 1);  // t = 30 s
    bridge().showInsert();          // the game's own request does not reset it
    EXPECT_EQ(calls("showInsert"), 1);
    driver.step(30 * kSecond - 1);  // t = 59.984 s
    EXPECT_EQ(calls("showInsert"), 1);
    driver.step(1);  // t = 60 s
    EXPECT_EQ(calls("showInsert"), 2);
    seconds(60);
    EXPECT_EQ(calls("showInsert"), 3);
}

TEST_F(AdManager, NoAutomaticInterstitialAtHomeOrWhenSwitchedOff) {
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "domestic" : "overseas, switched off");
        Engine fresh;
        FrameDriver d(fresh, kFrame);
        BridgeSettings s = home ? domestic() : overseas();
        s.hasInsert_Seconds = false;
        fresh.registerScene("Startup", [s](Scene& scene) { buildADManager(scene, s); });
        host.clear();
        d.load("Startup");
        // Long enough to pass both 60 s and 120 s, where a bridge with the automatic request on
        // would have asked.
        d.step(130 * kSecond);
        EXPECT_EQ(calls("showInsert"), 0);
    }
}

TEST_F(AdManager, BannerIsAskedForAtStartAndEveryTwentySecondsWhilePaused) {
    start(domestic());
    Time::setTimeScale(0);
    // With the frame from start() this makes 1279 frames, one short of 20 s. The single step below
    // brings the second banner, and the 40 s after it those at 40 s and 60 s.
    driver.step(20 * kSecond - 2);
    EXPECT_EQ(calls("showBanner"), 1);
    driver.step(1);
    EXPECT_EQ(calls("showBanner"), 2);
    seconds(40);
    EXPECT_EQ(calls("showBanner"), 4);
    EXPECT_EQ(loggedExactly("==showBanner=="), 4);
}

// One row of the table: the ad mode the host reports and the spacing the bridge must derive from
// it.
struct SpacingCase {
    int hostMode;
    int limit;  // seconds
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const SpacingCase& c, std::ostream* os) {
    *os << "host ad mode " << c.hostMode << ", " << c.limit << " s apart";
}

// TEST_P needs a fixture that carries a parameter, so the plain bridge fixture is joined with one
// here.
class AdManagerSpacing : public BridgeFixture, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(AdManagerSpacing, InterstitialsKeepTheSpacingOfTheAdMode) {
    host.ggType = GetParam().hostMode;
    start(domestic());
    Time::setTimeScale(0);  // the spacing counts real time
    const int limit = GetParam().limit;
    EXPECT_EQ(bridge().insertTimeLimit, limit);
    bridge().showInsert();
    EXPECT_EQ(calls("showInsert"), 1);
    // With a limit of 0 there is no half-way point to test, so a second request in the same frame
    // must pass and the case ends here.
    if (limit == 0) {
        bridge().showInsert();  // no spacing at all
        EXPECT_EQ(calls("showInsert"), 2);
        return;
    }
    driver.step(limit * kSecond / 2);  // half-way: dropped, not deferred
    bridge().showInsert();
    EXPECT_EQ(calls("showInsert"), 1);
    EXPECT_EQ(logged("==插屏间隔未到=="), 1);
    // The rest of the spacing as total minus first half, so both steps add up to exactly limit ×
    // 64 frames. The dropped request must not turn up by itself now; only a new one is sent.
    driver.step(limit * kSecond - limit * kSecond / 2);  // the spacing has passed
    EXPECT_EQ(calls("showInsert"), 1);
    bridge().showInsert();
    EXPECT_EQ(calls("showInsert"), 2);
}

// Modes 1, 2 and 3 have spacings of their own; 5 and -4 stand for values outside that range,
// negative ones included, which get no spacing.
INSTANTIATE_TEST_SUITE_P(Modes, AdManagerSpacing,
                         ::testing::Values(SpacingCase{1, 60}, SpacingCase{2, 20}, SpacingCase{3, 1}, SpacingCase{5, 0},
                                           SpacingCase{-4, 0}),
                         [](const auto& info) {
                             // A test name may hold only letters, digits and underscores, so the
                             // minus sign is spelled out: -4 becomes Minus4Mode.
                             const int mode = info.param.hostMode;
                             return (mode < 0 ? "Minus" + std::to_string(-mode) : std::to_string(mode)) + "Mode";
                         });

// The spacing runs from the last request that was sent, not from the last one made. The request at
// 30 s is dropped, and the one at 60 s passes although only 30 s lie between them. A dropped
// request writes no "==showInsert==" line, so that count stays at 2.
TEST_F(AdManager, TwoRequestsThirtySecondsApartInModeOneForwardOnlyTheFirst) {
    host.ggType = 1;
    start(domestic());
    bridge().showInsert();
    seconds(30);
    bridge().showInsert();
    EXPECT_EQ(loggedExactly("==插屏间隔未到==30"), 1);
    seconds(30);
    bridge().showInsert();
    EXPECT_EQ(calls("showInsert"), 2);
    EXPECT_EQ(loggedExactly("==showInsert=="), 2);
}

// ---------------------------------------------------------------- ads off

TEST_F(AdManager, AdsOffOnlyLogAndRewardAtOnceWithTheSuccessToast) {
    // Two ways to arrive at mode 0: at home the host answers 0, and overseas the failed query ends
    // the start before the 3 is set. Both must behave alike, apart from the language of the toast.
    struct Case {
        const char* name;
        bool home;
        const char* toast;
    };
    for (const Case& c : {Case{"domestic, host says 0", true, "成功获得奖励"},
                          Case{"overseas, host cannot say", false, "Reward for success"}}) {
        SCOPED_TRACE(c.name);
        // Declared before the engine, so it is destroyed after it and the bridge has its host for
        // as long as it lives.
        ScriptedHost h;
        h.ggType = 0;
        if (!c.home) h.unknown = {"getGGtype"};  // start stops before the mode is set
        HostApp::setCurrent(&h);
        Engine fresh;
        FrameDriver d(fresh, kFrame);
        BridgeSettings s = c.home ? domestic() : overseas();
        fresh.registerScene("Startup", [s](Scene& scene) { buildADManager(scene, s); });
        d.load("Startup");
        d.step();
        ADManager& b = *ADManager::_instance;
        EXPECT_EQ(b.ggtype, 0);
        b.showBanner();
        b.showInsert();
        b.showNative(1, 2, 3);
        int paid = 0;
        b.showVideo(Action([&] { ++paid; }), {});
        // No host message was sent: with ads off, showVideo itself runs the completion, so the
        // reward, the toast and the one "==onVideoComplete==" line are all there when it returns.
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(h.toasts(), (std::vector<std::string>{c.toast}));
        for (const char* m : {"showBanner", "showInsert", "showNative", "showVideo"}) EXPECT_EQ(h.count(m), 0) << m;
        EXPECT_GE(fresh.log().count("==ggtype=0="), 1);
        EXPECT_EQ(fresh.log().count("==ggtype == 0=="), 2);
        EXPECT_EQ(fresh.log().count("==onVideoComplete=="), 1);
    }
    // The host of the last pass is gone by now, so the fixture's own is made current again.
    HostApp::setCurrent(&host);
}

// ---------------------------------------------------------------- rewarded video

TEST_F(AdManager, CloseAndFailureWithoutAFailureActionPayNothingAndToast) {
    start(overseas());
    int paid = 0;
    bridge().showVideo(Action([&] { ++paid; }), {});
    EXPECT_EQ(calls("showVideo"), 1);
    EXPECT_EQ(loggedExactly("==showVideo=="), 1);
    host.send("onVideoShow");
    host.send("onVideoClose");
    host.send("onVideoFailed");
    EXPECT_EQ(paid, 0);
    // One toast per message, in the order sent: the hint when the video shows, then one for the
    // close and one for the failure. The empty failure action is passed over without a script
    // error.
    EXPECT_EQ(host.toasts(),
              (std::vector<std::string>{"Watch the full video for a reward", "No reward for not watching full video",
                                        "No advertising for the time being"}));
    EXPECT_EQ(engine.log().count("script error"), 0);
}

// A close does not use the failure action up: the failure message after it runs the same action
// again, which makes two. The toasts appear even though an action was given.
TEST_F(AdManager, FailureActionRunsOnCloseAndOnFailureWithDomesticToasts) {
    start(domestic());
    int failed = 0;
    bridge().showVideo(Action([] {}), Action([&] { ++failed; }));
    host.send("onVideoClose");
    host.send("onVideoFailed");
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(host.toasts(), (std::vector<std::string>{"未观看完整视频无法获得奖励", "暂时无广告"}));
}

// One video, one reward: hosts that report a completion twice (a reward callback and a close
// callback both saying "complete", a message repeated on the way back from the background) must
// not pay twice; a new request pays again.
TEST_F(AdManager, EachRewardedVideoRequestPaysAtMostOnce) {
    struct Case {
        const char* name;
        int adMode;
        std::vector<std::string> script;  // "ask", or a host message
        int paid, failed;
    };
    // A completion pays only while a request is open, and it closes that request. In the third
    // script the second "ask" opens a new one, so 100 + 100 are paid and the last completion is
    // ignored. A close leaves the request open: in "close, then completion" the failure action
    // runs once and the reward still follows.
    const Case cases[] = {
        {"one completion", 3, {"ask", "onVideoComplete"}, 100, 0},
        {"two completions", 3, {"ask", "onVideoComplete", "onVideoComplete"}, 100, 0},
        {"a new request pays again",
         3,
         {"ask", "onVideoComplete", "ask", "onVideoComplete", "onVideoComplete"},
         200,
         0},
        {"failure and close after completion", 3, {"ask", "onVideoComplete", "onVideoFailed", "onVideoClose"}, 100, 0},
        {"close, then completion", 3, {"ask", "onVideoClose", "onVideoComplete"}, 100, 1},
        {"a completion with no request", 3, {"onVideoComplete"}, 0, 0},
        {"ads off pays at once, a stray completion nothing", 0, {"ask", "onVideoComplete"}, 100, 0},
    };
    start(overseas());
    // One bridge serves all the cases, so each starts from what the one before left behind. The
    // case with no request therefore meets a request that was already paid, and the order of the
    // table matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bridge().ggtype = c.adMode;
        int paid = 0, failed = 0;
        host.clear();
        for (const auto& step : c.script) {
            if (step == "ask")
                bridge().showVideo(Action([&] { paid += 100; }), Action([&] { ++failed; }));
            else
                host.send(step);
        }
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(failed, c.failed);
        const auto toasts = host.toasts();
        // Each payment is 100 coins and shows one toast, so 200 coins must come with two. An
        // ignored completion must not show one either.
        const int rewards = static_cast<int>(std::count(toasts.begin(), toasts.end(), "Reward for success"));
        EXPECT_EQ(rewards, c.paid / 100) << "one success toast for each payment";
    }
    EXPECT_GE(engine.log().count("==onVideoComplete== ignored: already rewarded"), 1);
}

// A level-like controller that pays coins from a rewarded video.
class Payer : public Behaviour {
    JC_COMPONENT_INLINE(Payer)
public:
    // The action holds only a weak reference to this component. If the component is gone when the
    // video completes, the action does nothing instead of touching a dead object.
    void ask() {
        ADManager::_instance->showVideo(
            weakAction(Ref<Payer>(this),
                       [](Payer& p) {
                           p.engine().store().setInt(keys::kTotalSP, p.engine().store().getInt(keys::kTotalSP) + 100);
                       }),
            {});
    }
};

TEST_F(AdManager, AnActionWhoseSceneIsGoneDoesNothing) {
    engine.registerScene("Level", [](Scene& s) { s.create("LevelManager").addComponent<Payer>(); });
    engine.registerScene("Menu", [](Scene& s) { s.create("Menu"); });
    start(overseas());
    engine.loadScene("Level");
    driver.step();
    driver.component<Payer>("LevelManager").ask();
    host.send("onVideoComplete");
    EXPECT_EQ(engine.store().getInt(keys::kTotalSP), 100);
    driver.component<Payer>("LevelManager").ask();
    // The load takes effect in the next step, so the Payer is gone before the completion of its
    // second request arrives.
    engine.loadScene("Menu");
    driver.step();
    host.send("onVideoComplete");  // the bridge survived; the level did not
    EXPECT_EQ(engine.store().getInt(keys::kTotalSP), 100);
    // The bridge treated both completions as rewards and showed a toast for each; only the second
    // action had nobody left to pay.
    EXPECT_EQ(host.toasts().size(), 2u);
    EXPECT_EQ(engine.log().count("script error"), 0);
}

TEST_F(AdManager, CompletionWithoutAnActiveBridgeObjectGivesNothing) {
    start(overseas());
    int paid = 0;
    bridge().showVideo(Action([&] { ++paid; }), {});
    driver.object("ADManager").setActive(false);
    host.send("onVideoComplete");  // the message still reaches the inactive object
    EXPECT_EQ(paid, 0);
    // In place of the reward comes one log line that holds just the object's name.
    EXPECT_EQ(loggedExactly("ADManager"), 1);
    EXPECT_TRUE(host.toasts().empty());
}

// Writes down each outcome with the index it came with, so one comparison covers kind, order and
// index.
class RecordingCallback final : public ADCallback {
public:
    std::vector<std::string> seen;
    void onVideoComplete(int i) override { seen.push_back("complete " + std::to_string(i)); }
    void onVideoFailed(int i) override { seen.push_back("failed " + std::to_string(i)); }
    void onVideoClose(int i) override { seen.push_back("close " + std::to_string(i)); }
    void onVideoShow(int i) override { seen.push_back("show " + std::to_string(i)); }
};

// Both forms of request are mixed here. The close and the failure reach the callback and also the
// failure action kept from the first request, hence failed is 2. The completion goes to the
// callback alone, so paid stays 0, and the two messages after it change nothing.
TEST_F(AdManager, CallbackObjectFormReportsEveryOutcomeWithItsIndex) {
    start(overseas());
    int paid = 0;
    int failed = 0;
    bridge().showVideo(Action([&] { ++paid; }), Action([&] { ++failed; }));
    auto cb = std::make_shared<RecordingCallback>();
    bridge().showVideo(cb, 7);  // clears the success action, keeps the failure one
    for (const char* m :
         {"onVideoShow", "onVideoClose", "onVideoFailed", "onVideoComplete", "onVideoComplete", "onVideoClose"})
        host.send(m);
    // After its completion a request hears nothing more: no second reward, no late failure.
    EXPECT_EQ(cb->seen, (std::vector<std::string>{"show 7", "close 7", "failed 7", "complete 7"}));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(calls("showVideo"), 2);
}

// ---------------------------------------------------------------- other requests

TEST_F(AdManager, ForwardedRequestsCarryTheirArgumentsAndLogLines) {
    start(overseas());
    struct Case {
        std::function<void(ADManager&)> call;
        std::string sent;  // as the host received it
        const char* line;  // the log line, or none
    };
    // The names on the two sides can differ: yizc reaches the host as yszc, and showslts as slts.
    // A text that is not given is sent as null, and an empty action does not hold back the
    // request.
    const std::vector<Case> cases{
        {[](ADManager& b) { b.showNative(30, 10, 40); }, "showNative(30, 10, 40)", "====unit=====showNative"},
        {[](ADManager& b) { b.hideNative(); }, "hideNative()", "====unit=====hideNative"},
        {[](ADManager& b) { b.yizc(); }, "yszc()", "==yszc=="},
        {[](ADManager& b) { b.more(); }, "more()", "==more=="},
        {[](ADManager& b) { b.showslts(16, std::nullopt); }, "slts(16, null)", nullptr},
        {[](ADManager& b) { b.showslts(12, "Play an hour a day"); }, "slts(12, \"Play an hour a day\")", nullptr},
        {[](ADManager& b) { b.androidToast("hello"); }, "androidToast(\"hello\")", nullptr},
        {[](ADManager& b) { b.enterVivoGameCenter({}); }, "enterVivoGameCenter()", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        host.clear();
        // The log keeps growing over the cases, so each one compares with its length before the
        // call. This also shows that a request without a log line of its own adds none.
        const size_t before = engine.log().lines().size();
        c.call(bridge());
        // An assertion, because calls[0] below must exist. The host was cleared just before, so
        // neither the calls made at start nor those of earlier cases count.
        ASSERT_EQ(host.calls.size(), 1u);
        EXPECT_EQ(host.calls[0].className, "com.game.common.ZeltoMainActivity");
        EXPECT_EQ(host.calls[0].describe(), c.sent);
        const auto& lines = engine.log().lines();
        ASSERT_EQ(lines.size() - before, c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_EQ(lines.back().text, c.line);
        }
    }
}

// exitGame asks for an interstitial first and for the exit second. In mode 1 the spacing is 60 s,
// so 10 s after the first request the interstitial is dropped and logged, and the exit must be
// sent all the same.
TEST_F(AdManager, ExitWithinTheSpacingDropsTheInterstitialButStillExits) {
    host.ggType = 1;
    start(domestic());
    bridge().showInsert();
    seconds(10);
    bridge().exitGame();
    EXPECT_EQ(calls("showInsert"), 1);
    EXPECT_EQ(logged("==插屏间隔未到=="), 1);
    EXPECT_EQ(calls("exitGame"), 1);
    int exits = 0;
    // The exit action is registered apart from exitGame and runs only when the host sends its exit
    // message.
    bridge().reigstExitCb(Action([&] { ++exits; }));
    host.send("zeltoExitGame");
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(loggedExactly("==zeltoExitGame=="), 1);
}

// The interstitial comes before the exit, so its ScriptError leaves exitGame without the exit call
// being sent. Code that calls the bridge directly has to expect this exception.
TEST_F(AdManager, AHostCallItDoesNotKnowStopsTheOperation) {
    host.unknown = {"showInsert"};
    start(overseas());
    EXPECT_THROW(bridge().exitGame(), ScriptError);
    EXPECT_EQ(calls("exitGame"), 0);
    // From the frame loop the error is logged and the next frame goes on.
    seconds(60);
    EXPECT_EQ(logged("script error in ADManager.Update"), 1);
    // One banner at the start and those at 20, 40 and 60 s: the failed interstitial at 60 s did
    // not hold up the banner timer.
    EXPECT_EQ(calls("showBanner"), 4);
}

// The error at the query ends the bridge's start there, so the mode keeps its 0 and the first
// banner, which is asked for after the query, is not requested.
TEST_F(AdManager, AHostWithoutTheAdModeQueryStartsWithAdsOff) {
    host.unknown = {"getGGtype"};
    start(domestic());
    EXPECT_EQ(bridge().ggtype, 0);
    EXPECT_EQ(logged("script error in ADManager.Start"), 1);
    EXPECT_EQ(calls("showBanner"), 0);
}

// Unlike a video reward, this action is not used up by its first run. The message name has to be
// spelled exactly as it is sent here, with three c's.
TEST_F(AdManager, GameCentreSuccessRunsTheStoredActionEachTime) {
    start(domestic());
    int entered = 0;
    bridge().enterVivoGameCenter(Action([&] { ++entered; }));
    host.send("enterVivoGameCenterSucccess");
    host.send("enterVivoGameCenterSucccess");
    EXPECT_EQ(entered, 2);
}

TEST_F(AdManager, TimedActionsRunOnRealTimeOnceAndCannotBeAddedTwice) {
    start(overseas());
    Time::setTimeScale(0);
    int ran = 0;
    // Kept in a variable because the bridge recognises the same action when it is added again
    // while still waiting.
    Action a([&] { ++ran; });
    bridge().setTimeOut(a, 1.0f);
    seconds(0.5);
    EXPECT_THROW(bridge().setTimeOut(a, 0.1f), ScriptError);  // pending: keeps its time
    // 32 frames have passed, and these 31 end one frame before the full second. Had the refused
    // call changed the time to 0.1 s, the action would have run by now.
    driver.step(kSecond / 2 - 1);
    EXPECT_EQ(ran, 0);
    driver.step(1);
    EXPECT_EQ(ran, 1);
    seconds(2);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(bridge().times.empty());
    bridge().setTimeOut(a, 0.5f);  // done, so it may be added again
    seconds(0.5);
    EXPECT_EQ(ran, 2);
}

// Both actions fall due in the same frame, the failing one added first. Its error must not stop
// the second, and a single "boom" in three quarters of a second more shows that it is not tried
// again.
TEST_F(AdManager, AFailingTimedActionIsLoggedOnceAndTheOthersRun) {
    start(overseas());
    int ran = 0;
    bridge().setTimeOut(Action([] { throw ScriptError("boom"); }), 0.25f);
    bridge().setTimeOut(Action([&] { ++ran; }), 0.25f);
    seconds(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(logged("boom"), 1);
}

// ---------------------------------------------------------------- the bridge object

TEST_F(AdManager, LogoShowsForTwoAndAHalfSecondsAtHomeAndNotOverseas) {
    start(domestic());
    EXPECT_TRUE(driver.isActive("ADManager/Canvas_AD/Image"));
    Time::setTimeScale(0.5f);  // the logo waits game time
    // At half speed 2.5 s of game time take 5 s. 4.9 s is rounded to 314 frames, about 2.45 s of
    // game time, and the 13 frames after it bring that to about 2.55 s. The frame run by start()
    // does not change either side.
    seconds(4.9);
    EXPECT_TRUE(driver.isActive("ADManager/Canvas_AD/Image"));
    seconds(0.2);
    EXPECT_FALSE(driver.isActive("ADManager/Canvas_AD/Image"));
}

TEST_F(AdManager, OverseasHidesTheLogoAndAnApplicationLeavesIt) {
    BridgeSettings app = domestic();
    app.isApplication = true;
    for (const BridgeSettings& s : {overseas(), app}) {
        Engine fresh;
        FrameDriver d(fresh, kFrame);
        fresh.registerScene("Startup", [s](Scene& scene) {
            buildADManager(scene, s);
            // Switched on while the scene is built, so that a hidden logo afterwards is the
            // bridge's doing. The 5 s run later is twice the time the logo has at home, and an
            // application's logo must still be there.
            scene.findPath("ADManager/Canvas_AD/Image")->setActive(true);
        });
        d.load("Startup");
        d.step();
        EXPECT_EQ(d.isActive("ADManager/Canvas_AD/Image"), s.isApplication);
        d.step(5 * kSecond);
        EXPECT_EQ(d.isActive("ADManager/Canvas_AD/Image"), s.isApplication);
    }
}

TEST_F(AdManager, BannerPlaceholderSitsOnTheBottomEdge) {
    start(overseas());
    auto& rect = driver.component<RectTransform>("ADManager/Canvas_AD/ADTest/bannerTest");
    // For a rectangle placed by its centre, half its own height upward puts the lower side on the
    // edge. Comparing with sizeDelta keeps this true if the banner's size changes.
    EXPECT_EQ(rect.anchoredPosition.y, rect.sizeDelta.y / 2);
    EXPECT_EQ(rect.anchoredPosition.x, 0.0f);
}

// A bridge with no children at all: each missing one gives a log line with its path instead of a
// script error, and the start goes on as far as the first banner.
TEST_F(AdManager, MissingChildrenAreNamedAndTheBridgeStillRuns) {
    engine.registerScene("Bare",
                         [](Scene& s) { s.create("ADManager").addComponent<ADManager>().Locale_area = gnhw::CN; });
    driver.load("Bare");
    driver.step();
    EXPECT_EQ(logged("ADManager: the child Canvas_AD/Image is missing"), 1);
    EXPECT_EQ(logged("ADManager: the child Canvas_AD/ADTest/bannerTest is missing"), 1);
    EXPECT_EQ(calls("showBanner"), 1);
    EXPECT_EQ(engine.log().count("script error"), 0);
}

TEST_F(AdManager, OneBridgeSurvivesEveryLoadAndACopyRemovesItself) {
    engine.registerScene("Menu", [](Scene& s) { s.create("Menu"); });
    host.ggType = 2;
    start(domestic());
    Ref<ADManager> first = ADManager::_instance;
    engine.loadScene("Menu");
    driver.step();
    ASSERT_TRUE(first);
    // Loading the start-up scene again builds a second bridge next to the one that has survived.
    engine.loadScene("Startup");
    driver.step(2);
    EXPECT_EQ(ADManager::_instance, first);
    EXPECT_EQ(engine.persistentScene().roots().size(), 1u);
    // One query in all and one persistent root mean the copy went before its own start, so the
    // mode and settings of the first bridge stay in force.
    EXPECT_EQ(calls("getGGtype"), 1);  // the copy never started
    EXPECT_EQ(first->ggtype, 2);
    EXPECT_EQ(engine.sendMessageTo("ADManager", "onVideoShow"), 1);
}

}  // namespace
}  // namespace jc::test
