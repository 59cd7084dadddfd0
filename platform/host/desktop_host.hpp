#pragma once
// The publisher's host as a player sees it on the desktop: a banner strip, an interstitial with
// a close button, a rewarded video that counts down and can be watched to the end or closed
// early, no-fill when configured, toasts, the privacy-policy and more-games pages (a browser),
// an age notice, a game-centre entry that succeeds and an exit that asks first.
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
    HostVideo video;
    HostNative native;
    HostAgeNotice ageNotice;
    bool gameCentreOpen = false;
    bool exitConfirmOpen = false;
    bool quitRequested = false;     // the player confirmed the exit: the app should close
    std::vector<HostToast> toasts;  // oldest first
    std::string lastOpenedUrl;
};

class DesktopHost final : public HostApp {
public:
    explicit DesktopHost(DesktopHostOptions options = {});

    const DesktopHostOptions& options() const { return options_; }
    const DesktopHostScreen& screen() const { return screen_; }
    // A full-screen host layer is open: the game under it should not get the player's input.
    bool blocksInput() const;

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

    void update(float realSeconds) override;

protected:
    HostResult answer(const HostCall& c) override;

private:
    void queue(std::string message);
    void openPage(const std::string& url);

    DesktopHostOptions options_;
    DesktopHostScreen screen_;
    std::vector<std::string> queued_;
};

}  // namespace jc
