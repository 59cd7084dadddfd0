#pragma once
// The publisher's host as a player sees it on the desktop: a banner strip, an interstitial with
// a close button, a rewarded video that counts down and can be watched to the end or closed
// early, no-fill when configured, toasts, the privacy-policy and more-games pages (a browser),
// an age notice, a game-centre entry that succeeds and an exit that asks first.
//
// It paces interstitials as a publisher's ad SDK does (see DesktopHostOptions::adInterval and
// playerBusy): a request inside the cap is declined as no-fill, logged, and answered as an
// interstitial's no-fill is, with nothing; the bridge's own pacing runs unchanged before it.
//
// It is an on-screen model: the frontend draws screen() over the game and calls the click
// operations when the player presses the host's own buttons. Answers go back to the game as
// host messages queued to the next frame, delivered by update(), which the bridge object's
// HostPump runs once per frame with the real frame time.
#include "platform/host/desktop_host_options.hpp"
#include "platform/host/host_app.hpp"

#include <string>
#include <vector>

namespace jc {

// The close button of a full-screen ad, in UI units from the top-left corner of the screen: in
// the corner across from the game's pause button, so a double tap on it never pauses.
inline constexpr float kAdCloseLeft = 20, kAdCloseTop = 20, kAdCloseSize = 90;
// A full-screen ad takes no tap in its first half second, so a tap meant for the game that
// lands as the ad opens does not close it (nor reach what is beneath).
inline constexpr float kAdTapGuardSeconds = 0.5f;

struct HostToast {
    std::string text;
    float secondsLeft = 0;
};

struct HostVideo {
    bool open = false;
    float secondsLeft = 0;  // of the countdown; 0 once watched
    bool watched = false;   // watched to the end: the reward has been reported
};

struct HostNative {
    bool shown = false;
    int x = 0, y = 0, size = 0;
};

struct HostAgeNotice {
    bool open = false;
    int age = 0;
    std::string text;
};

// Everything the frontend draws for the host, top to bottom: exit question, age notice,
// video, interstitial, game centre, native ad, banner; toasts over all of it.
struct DesktopHostScreen {
    bool bannerShown = false;
    int bannerLoads = 0;  // how often the banner was (re)loaded
    bool interstitialOpen = false;
    int interstitialsShown = 0;
    int interstitialsDeclined = 0;  // requests the cap turned away as no-fill
    // How long the full-screen ad now up (interstitial or video) has been on screen, in real
    // seconds; its first half second takes no taps.
    float adShownSeconds = 0;
    HostVideo video;
    HostNative native;
    HostAgeNotice ageNotice;
    bool gameCentreOpen = false;
    bool exitConfirmOpen = false;
    bool quitRequested = false;     // the player confirmed the exit: the app should close
    std::vector<HostToast> toasts;  // the one showing, if any (a new toast replaces it)
    std::string lastOpenedUrl;
};

class DesktopHost final : public HostApp {
public:
    explicit DesktopHost(DesktopHostOptions options = {});

    const DesktopHostOptions& options() const { return options_; }
    const DesktopHostScreen& screen() const { return screen_; }
    // A full-screen host layer is open: the game under it should not get the player's input.
    bool blocksInput() const;
    // A full-screen ad (interstitial or rewarded video) is up: on a phone the game's app is
    // paused under it, so the window steps no game frame until it closes.
    bool adCoversGame() const { return screen_.interstitialOpen || screen_.video.open; }

    // ---- the player's clicks on the host's own buttons
    void closeInterstitial();
    // Closes the video: before the end that forfeits the reward (onVideoClose).
    void closeVideo();
    void closeAgeNotice();
    void closeGameCentre();
    // Yes on the exit question: tells the game (zeltoExitGame) and asks the app to quit.
    void confirmExit();
    void cancelExit();

    // A toast not asked for by the game (the desktop share's notice).
    void showToast(const std::string& text);

    // Delivers the messages queued before this frame, then advances the countdowns.
    void update(float realSeconds) override;
    // Advances the video's countdown and the toasts by real time, delivering nothing: what runs
    // while the game stands still under an ad. The answers wait for the game's next frame.
    void advance(float realSeconds);

protected:
    HostResult answer(const HostCall& c) override;

private:
    // The ads and notices the host puts on screen when the game asks.
    void showInterstitial();
    void playVideo();
    void showNative(const HostCall& c);
    void showAgeNotice(const HostCall& c);
    void queue(std::string message);
    void openPage(const std::string& url);
    // A full-screen ad is up and another may not open under or over it.
    bool refusesAnotherAd(const char* what);
    // The SDK's cap turns this interstitial away: logged as no-fill.
    bool declinesInterstitial();
    // A full-screen ad has just opened: the cap's wait starts again.
    void fullScreenAdOpened();

    DesktopHostOptions options_;
    DesktopHostScreen screen_;
    std::vector<std::string> queued_;
    // Seconds of play so far, by the engine's real time; 0 with no engine.
    static double playSeconds();
    // When the last full-screen ad opened, in seconds of play; the start counts as one, so the
    // first minute is free of interstitials.
    double lastAdAt_ = 0;
};

}  // namespace jc
