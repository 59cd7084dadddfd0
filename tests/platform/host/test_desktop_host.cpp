/*
 * Drives the real ADManager bridge against a DesktopHost and checks both ends: what the host has
 * on its simulated screen, and what the bridge then logs, toasts or pays out. A request goes from
 * the bridge to the host within the call, while the host's answer is held back and reaches the
 * bridge on a later driver step. Each test calls start() first, because the host and the bridge do
 * not exist before it. Time moves in two ways: driver.step() runs game frames, and host->advance()
 * moves the host alone while the game stands still.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/desktop_host.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace jc::test {
namespace {

// The real bridge on the desktop host, in frames of 1/64 s.
class DesktopHostTest : public ::testing::Test {
protected:
    // A power of two, so that 1/64 s is exact in a float and whole seconds add up without
    // rounding. The tests rely on this when they check one frame before a limit and again on the
    // limit.
    static constexpr int kSecond = 64;

    // The two current pointers refer to members of this fixture. They are cleared here, before the
    // members are destroyed, so neither the engine's teardown nor the next test finds a dead host.
    ~DesktopHostTest() override {
        HostApp::setCurrent(nullptr);
        AndroidSystem::setCurrent(nullptr);
    }
    // The order matters: the host and the system are installed before the scene loads, because the
    // bridge already talks to them while it starts. The banner is loaded and the ad mode is read
    // by the time start() returns.
    void start(DesktopHostOptions options = {}) {
        host = std::make_unique<DesktopHost>(options);
        HostApp::setCurrent(host.get());
        AndroidSystem::setCurrent(&system);
        engine.registerScene("Startup", [options](Scene& s) {
            BridgeSettings settings;
            // Host and bridge each have their own region setting. Both are derived from the same
            // option here, so the ads and the bridge's toasts agree on the language.
            settings.Locale_area = options.region == HostRegion::CN ? gnhw::CN : gnhw::EN;
            buildADManager(s, settings);
        });
        driver.load("Startup");
        driver.step();
    }
    const DesktopHostScreen& screen() const { return host->screen(); }
    // Valid only after start(), which builds the bridge as part of the scene.
    ADManager& bridge() { return *ADManager::_instance; }
    // Returns the whole list, so a comparison also fails on an extra toast or a wrong order.
    std::vector<std::string> toastTexts() const {
        std::vector<std::string> out;
        for (const auto& t : screen().toasts) out.push_back(t.text);
        return out;
    }
    int logged(std::string_view line) { return engine.log().count(line); }

    // The host with no cap on interstitials, for checks of what an ad does once it shows.
    static DesktopHostOptions uncapped(DesktopHostOptions o = {}) {
        // An interval of 0 switches the cap off. With the default one, an interstitial asked for
        // right after start() would be declined.
        o.adInterval = 0;
        return o;
    }

    // Held by pointer because its options are known only in start(). Declared before the engine,
    // it is destroyed after it.
    std::unique_ptr<DesktopHost> host;
    RecordingSystem system;
    Engine engine;
    FrameDriver driver{engine, 1.0f / kSecond};
};

TEST_F(DesktopHostTest, AWatchedVideoShowsThenRewardsOnTheFollowingFrames) {
    start();
    int paid = 0;
    bridge().showVideo(Action([&] { ++paid; }), {});
    EXPECT_TRUE(screen().video.open);
    EXPECT_EQ(screen().video.secondsLeft, 5.0f);
    EXPECT_TRUE(host->blocksInput());
    EXPECT_EQ(logged("==onVideoShow=="), 0);  // answers wait for the next frame
    driver.step();
    EXPECT_EQ(logged("==onVideoShow=="), 1);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Watch the full video for a reward"}));
    // With the step above this makes 5 * 64 = 320 frames, exactly the 5 s of the video. It ends
    // within the last of them, but the answer that pays is delivered one frame later.
    driver.step(5 * kSecond - 1);
    EXPECT_TRUE(screen().video.watched);
    EXPECT_EQ(paid, 0);
    driver.step();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Reward for success"}));  // the first has expired
    host->closeVideo();                                                         // after the end: nothing more to say
    driver.step(kSecond);
    EXPECT_FALSE(screen().video.open);
    EXPECT_EQ(logged("==onVideoClose=="), 0);
    EXPECT_EQ(paid, 1);
}

// Closed at 2 s and then stepped to 8 s, well past the 5 s mark, to show that the countdown does
// not go on behind a closed video and pay after all.
TEST_F(DesktopHostTest, AVideoClosedEarlyForfeitsTheReward) {
    start();
    int paid = 0;
    bridge().showVideo(Action([&] { ++paid; }), {});
    driver.step(2 * kSecond);
    host->closeVideo();
    driver.step(6 * kSecond);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(logged("==onVideoClose=="), 1);
    EXPECT_EQ(logged("==onVideoComplete=="), 0);
}

// With no fill nothing opens, yet the request still gets an answer on the next frame, so a game
// that waits for the video is not left hanging.
TEST_F(DesktopHostTest, NoFillFailsTheVideoInTheBuildsLanguage) {
    DesktopHostOptions o;
    o.noFill = true;
    o.region = HostRegion::CN;
    start(o);
    bridge().showVideo(Action([] {}), {});
    EXPECT_FALSE(screen().video.open);
    driver.step();
    EXPECT_EQ(logged("==onVideoFailed=="), 1);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"暂时无广告"}));
}

// One notice at a time: the newest takes the place of the one still showing, so a watched video
// ends with its reward's toast alone, not under "Watch the full video for a reward".
TEST_F(DesktopHostTest, ANewToastReplacesTheOneShowing) {
    DesktopHostOptions o;
    o.toastSeconds = 30.0f;  // longer than the video: the first would still show
    start(o);
    bridge().showVideo(Action([] {}), {});
    driver.step(6 * kSecond);
    EXPECT_TRUE(screen().video.watched);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Reward for success"}));
    host->showToast("Copied to the clipboard");
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"Copied to the clipboard"}));
}

TEST_F(DesktopHostTest, ToastsStayTwoSeconds) {
    start();
    bridge().androidToast("hello");
    // 127 frames leave 1/64 s of the toast's two seconds; the next frame uses it up.
    driver.step(2 * kSecond - 1);
    EXPECT_EQ(toastTexts(), (std::vector<std::string>{"hello"}));
    driver.step();
    EXPECT_TRUE(screen().toasts.empty());
}

TEST_F(DesktopHostTest, BannerAndInterstitialAreOnScreenUntilClosed) {
    start(uncapped());
    EXPECT_TRUE(screen().bannerShown);
    // The bridge asked for this banner by itself during start().
    EXPECT_EQ(screen().bannerLoads, 1);
    bridge().showInsert();
    EXPECT_TRUE(screen().interstitialOpen);
    EXPECT_TRUE(host->blocksInput());
    host->closeInterstitial();
    EXPECT_FALSE(host->blocksInput());
    bridge().showNative(30, 10, 40);
    EXPECT_TRUE(screen().native.shown);
    EXPECT_EQ(screen().native.size, 40);
    bridge().hideNative();
    EXPECT_FALSE(screen().native.shown);
}

// An ad in a real window hides whatever lies beneath, so the host refuses a second one instead of
// stacking it. A refused video is reported as failed; a refused interstitial leaves only a log
// line.
TEST_F(DesktopHostTest, InAWindowOneFullScreenAdAtATimeAndNoneHidesUnderAnother) {
    DesktopHostOptions o = uncapped();
    o.shownInWindow = true;
    start(o);
    bridge().showInsert();
    ASSERT_TRUE(host->adCoversGame());
    int paid = 0, failed = 0;
    bridge().showVideo(Action([&] { ++paid; }), Action([&] { ++failed; }));
    EXPECT_FALSE(screen().video.open) << "no video opens under the interstitial";
    driver.step();
    EXPECT_EQ(failed, 1) << "the refused video is answered as failed";
    host->closeInterstitial();
    EXPECT_FALSE(host->adCoversGame()) << "closing the ad reveals nothing";
    bridge().showVideo(Action([&] { ++paid; }), {});
    // Sent straight to the host, since the bridge spaces its own interstitial requests and could
    // hold this one back before the host's rule is reached.
    HostCall insert;
    insert.className = host->hostClass();
    insert.method = "showInsert";
    host->call(insert);
    EXPECT_FALSE(screen().interstitialOpen);
    EXPECT_EQ(screen().interstitialsShown, 1);
    EXPECT_EQ(logged("host: interstitial not shown: another ad is on screen"), 1);
    // While the game stands still the video counts down, and its answer waits for a game frame.
    host->advance(5.0f);
    EXPECT_TRUE(screen().video.watched);
    EXPECT_EQ(paid, 0);
    host->closeVideo();
    driver.step();
    EXPECT_EQ(paid, 1);
}

// Without shownInWindow the one-at-a-time rule does not apply: both ads are open together here.
TEST_F(DesktopHostTest, HeadlessAdsStayAsSimulated) {
    start(uncapped());
    bridge().showInsert();
    bridge().showVideo(Action([] {}), {});
    EXPECT_TRUE(screen().interstitialOpen);
    EXPECT_TRUE(screen().video.open);
}

// The overseas build, whose bridge forwards every request a second apart and asks for one by
// itself every 60 s: the host's cap lets one through a minute at most, none in the first minute.
TEST_F(DesktopHostTest, TheCapShowsNoInterstitialInTheFirstMinuteNorWithinAMinuteOfTheLast) {
    start();
    bridge().showInsert();
    EXPECT_FALSE(screen().interstitialOpen);
    EXPECT_EQ(logged("==showInsert=="), 1) << "the bridge forwarded it as ever";
    EXPECT_EQ(logged("host: interstitial declined, no fill: 60.0 s of play before the next one may show"), 1);
    // Half of the minute has passed, so this request is the second one declined. The bridge's own
    // request at 60 s then shows, the one at 90 s is the third declined, and the one at 120 s
    // shows again.
    driver.step(30 * kSecond);
    bridge().showInsert();
    EXPECT_EQ(screen().interstitialsDeclined, 2);
    EXPECT_EQ(logged("==onVideoFailed=="), 0) << "an interstitial's no-fill sends no message";
    driver.step(30 * kSecond);
    EXPECT_TRUE(screen().interstitialOpen) << "the bridge's own request at 60 s shows";
    EXPECT_EQ(screen().interstitialsShown, 1);
    host->closeInterstitial();
    driver.step(30 * kSecond);
    bridge().showInsert();
    EXPECT_FALSE(screen().interstitialOpen) << "30 s after the last one";
    driver.step(30 * kSecond);
    EXPECT_EQ(screen().interstitialsShown, 2) << "the bridge's request at 120 s";
    EXPECT_EQ(screen().interstitialsDeclined, 3);
}

TEST_F(DesktopHostTest, OnlyPlayCountsTowardTheCapAndAVideoStartsItsWaitAgain) {
    DesktopHostOptions o;
    o.shownInWindow = true;
    o.adInterval = 20;
    start(o);
    // One second more than the interval of 20 s, so the first request is past the cap.
    driver.step(21 * kSecond);
    bridge().showInsert();
    ASSERT_TRUE(screen().interstitialOpen);
    // Three times the interval. If this time counted as play, the request 10 s later would show.
    host->advance(60.0f);  // a minute under the ad, the game standing still
    host->closeInterstitial();
    driver.step(10 * kSecond);
    bridge().showInsert();
    EXPECT_FALSE(screen().interstitialOpen) << "10 s of play since the last ad";
    // Now 21 s of play since the interstitial, enough for another one. The video below takes that
    // away: 10 s after it a request is declined, and 21 s after it one shows.
    driver.step(11 * kSecond);
    // The player asks for a video: it shows whatever the cap, and the next interstitial waits
    // the whole interval after it.
    bridge().showVideo(Action([] {}), {});
    ASSERT_TRUE(screen().video.open);
    host->advance(6.0f);
    host->closeVideo();
    driver.step(10 * kSecond);
    bridge().showInsert();
    EXPECT_FALSE(screen().interstitialOpen);
    driver.step(11 * kSecond);
    bridge().showInsert();
    EXPECT_TRUE(screen().interstitialOpen);
    EXPECT_EQ(screen().interstitialsShown, 2);
}

TEST_F(DesktopHostTest, NoInterstitialWhileThePlayerDrivesAgainstTheClockButAskedForVideosShow) {
    bool driving = true;
    DesktopHostOptions o = uncapped();
    // Captured by reference, so the host sees the change when driving turns false below. The cap
    // is off, which leaves this callback as the only reason to decline.
    o.playerBusy = [&] { return driving; };
    start(o);
    bridge().showInsert();
    EXPECT_FALSE(screen().interstitialOpen);
    EXPECT_EQ(logged("host: interstitial declined, no fill: the player is driving against the level clock"), 1);
    int paid = 0;
    bridge().showVideo(Action([&] { ++paid; }), {});
    EXPECT_TRUE(screen().video.open);
    driver.step(6 * kSecond);
    EXPECT_EQ(paid, 1);
    host->closeVideo();
    driving = false;
    driver.step(2 * kSecond);
    bridge().showInsert();
    EXPECT_TRUE(screen().interstitialOpen);
}

TEST_F(DesktopHostTest, PagesOpenThroughTheSystemsWebHandler) {
    start();
    // The recorder keeps both addresses in order, the privacy page first; the screen remembers
    // just the last one.
    bridge().yizc();
    bridge().more();
    EXPECT_EQ(system.openedUrls, (std::vector<std::string>{host->options().privacyUrl, host->options().moreGamesUrl}));
    EXPECT_EQ(screen().lastOpenedUrl, host->options().moreGamesUrl);
}

TEST_F(DesktopHostTest, AgeNoticeGameCentreAndExit) {
    // Uncapped because leaving the game shows an interstitial too, and the last check expects it
    // to be open.
    start(uncapped());
    // No text is passed, so the host makes up the sentence from the age.
    bridge().showslts(16, std::nullopt);
    EXPECT_TRUE(screen().ageNotice.open);
    EXPECT_EQ(screen().ageNotice.text, "This game is suitable for players aged 16 and over.");
    host->closeAgeNotice();

    int entered = 0;
    bridge().enterVivoGameCenter(Action([&] { ++entered; }));
    driver.step();
    EXPECT_EQ(entered, 1);
    host->closeGameCentre();

    // Leaving takes two steps: the bridge's request only opens a question. Cancelling leaves
    // quitRequested false. Confirming sets it at once, while the message to the bridge waits for
    // the next frame.
    bridge().exitGame();
    EXPECT_TRUE(screen().exitConfirmOpen);
    host->cancelExit();
    driver.step();
    EXPECT_FALSE(screen().quitRequested);
    bridge().exitGame();
    host->confirmExit();
    EXPECT_TRUE(screen().quitRequested);
    driver.step();
    EXPECT_EQ(logged("==zeltoExitGame=="), 1);
    EXPECT_FALSE(screen().exitConfirmOpen);
    EXPECT_TRUE(screen().interstitialOpen);  // the exit's own interstitial, still to close
}

TEST_F(DesktopHostTest, AnswersTheQueriesFromItsOptions) {
    DesktopHostOptions o;
    o.region = HostRegion::CN;
    o.adMode = 2;
    start(o);
    // The bridge took these two over while it started, so the options have to be in place before
    // the scene loads. The two checks after them ask the host afresh.
    EXPECT_EQ(bridge().ggtype, 2);
    EXPECT_EQ(bridge().insertTimeLimit, 20);
    EXPECT_EQ(AndroidHost::activityInt("getLanguageType"), 1);
    EXPECT_EQ(AndroidHost::countryCode(), "CN");
}

}  // namespace
}  // namespace jc::test
