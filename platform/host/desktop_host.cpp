#include "platform/host/desktop_host.hpp"

#include "engine/core/engine.hpp"
#include "platform/android/android_system.hpp"

#include <algorithm>
#include <cstdio>

namespace jc {

namespace {
void note(const std::string& text) {
    if (Engine::exists()) Engine::current().log().write(LogLevel::Info, "host: " + text);
}

std::string textArg(const HostCall& c, size_t i) {
    return std::get<std::optional<std::string>>(c.args.at(i)).value_or("");
}
}  // namespace

DesktopHost::DesktopHost(DesktopHostOptions options) : options_(std::move(options)) {}

double DesktopHost::playSeconds() {
    // The engine's real time runs only while the game does: a window steps no frame under a
    // full-screen ad or in the background.
    return Engine::exists() ? Engine::current().time().realtimeSinceStartup : 0.0;
}

bool DesktopHost::blocksInput() const {
    return screen_.interstitialOpen || screen_.video.open || screen_.ageNotice.open || screen_.exitConfirmOpen ||
           screen_.gameCentreOpen;
}

HostResult DesktopHost::answer(const HostCall& c) {
    const std::string& m = c.method;
    if (m == "getGGtype") return std::int32_t{options_.adMode};
    if (m == "getLanguageType") return std::int32_t{options_.region == HostRegion::CN ? 1 : 2};
    if (m == "getCountryCode") return std::string(options_.region == HostRegion::CN ? "CN" : "US");

    if (m == "showBanner") {
        screen_.bannerShown = true;
        ++screen_.bannerLoads;
        note("banner loaded (" + std::to_string(screen_.bannerLoads) + ")");
    } else if (m == "showInsert") {
        showInterstitial();
    } else if (m == "showNative") {
        showNative(c);
    } else if (m == "hideNative") {
        screen_.native.shown = false;
        note("native ad hidden");
    } else if (m == "showVideo") {
        playVideo();
    } else if (m == "yszc") {
        openPage(options_.privacyUrl);
    } else if (m == "more") {
        openPage(options_.moreGamesUrl);
    } else if (m == "slts") {
        showAgeNotice(c);
    } else if (m == "enterVivoGameCenter") {
        screen_.gameCentreOpen = true;
        note("game centre entered");
        queue("enterVivoGameCenterSucccess");
    } else if (m == "exitGame") {
        screen_.exitConfirmOpen = true;
        note("exit question shown");
    } else if (m == "androidToast") {
        showToast(textArg(c, 0));
    }
    return {};
}

void DesktopHost::showInterstitial() {
    if (refusesAnotherAd("interstitial") || declinesInterstitial()) return;
    fullScreenAdOpened();
    screen_.interstitialOpen = true;
    ++screen_.interstitialsShown;
    note("interstitial shown (" + std::to_string(screen_.interstitialsShown) + ")");
}

void DesktopHost::playVideo() {
    if (options_.noFill) {
        note("no rewarded video to show");
        queue("onVideoFailed");
    } else if (refusesAnotherAd("rewarded video")) {
        queue("onVideoFailed");
    } else {
        // A new request while one plays starts it over. The player asked for it: the cap
        // lets it through, and the next interstitial waits the whole interval after it.
        fullScreenAdOpened();
        screen_.video = HostVideo{true, options_.videoSeconds, false};
        note("rewarded video playing");
        queue("onVideoShow");
    }
}

void DesktopHost::showNative(const HostCall& c) {
    screen_.native = HostNative{true, std::get<std::int32_t>(c.args[0]), std::get<std::int32_t>(c.args[1]),
                                std::get<std::int32_t>(c.args[2])};
    note("native ad shown");
}

void DesktopHost::showAgeNotice(const HostCall& c) {
    const int age = std::get<std::int32_t>(c.args[0]);
    std::string text = textArg(c, 1);
    if (text.empty())
        text = options_.region == HostRegion::CN
                   ? "本游戏适合" + std::to_string(age) + "岁以上的玩家"
                   : "This game is suitable for players aged " + std::to_string(age) + " and over.";
    screen_.ageNotice = HostAgeNotice{true, age, text};
    note("age notice shown");
}

bool DesktopHost::refusesAnotherAd(const char* what) {
    if (!options_.shownInWindow || !adCoversGame()) return false;
    note(std::string(what) + " not shown: another ad is on screen");
    return true;
}

bool DesktopHost::declinesInterstitial() {
    std::string why;
    const double left = static_cast<double>(std::max(options_.adInterval, 0.0f)) - (playSeconds() - lastAdAt_);
    if (options_.playerBusy && options_.playerBusy()) {
        why = "the player is driving against the level clock";
    } else if (left > 0.001) {
        // Within a millisecond counts as elapsed: the game's frame times add up with rounding,
        // and a request made on the very second the wait ends should not lose to it.
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", left);
        why = std::string(seconds) + " s of play before the next one may show";
    } else {
        return false;
    }
    ++screen_.interstitialsDeclined;
    note("interstitial declined, no fill: " + why);
    return true;
}

void DesktopHost::fullScreenAdOpened() {
    lastAdAt_ = playSeconds();
    screen_.adShownSeconds = 0;
}

void DesktopHost::openPage(const std::string& url) {
    screen_.lastOpenedUrl = url;
    note("opening " + url);
    AndroidSystem::current().openUrl(url);
}

void DesktopHost::showToast(const std::string& text) {
    // One notice at a time, as a phone's app shows them: a new one takes the old one's place
    // ("Reward for success" replaces "Watch the full video for a reward").
    screen_.toasts.assign(1, {text, options_.toastSeconds});
    note("toast \"" + text + "\"");
}

void DesktopHost::closeInterstitial() { screen_.interstitialOpen = false; }

void DesktopHost::closeVideo() {
    if (!screen_.video.open) return;
    const bool early = !screen_.video.watched;
    screen_.video = HostVideo{};
    if (early) {
        note("rewarded video closed early");
        queue("onVideoClose");
    }
}

void DesktopHost::closeAgeNotice() { screen_.ageNotice.open = false; }
void DesktopHost::closeGameCentre() { screen_.gameCentreOpen = false; }

void DesktopHost::confirmExit() {
    if (!screen_.exitConfirmOpen) return;
    screen_.exitConfirmOpen = false;
    screen_.quitRequested = true;
    note("exit confirmed");
    queue("zeltoExitGame");
}

void DesktopHost::cancelExit() { screen_.exitConfirmOpen = false; }

void DesktopHost::queue(std::string message) { queued_.push_back(std::move(message)); }

void DesktopHost::update(float realSeconds) {
    // Messages queued before this frame go out now; what this frame queues waits for the next.
    std::vector<std::string> due;
    due.swap(queued_);
    for (const auto& m : due) deliver(m);
    advance(realSeconds);
}

void DesktopHost::advance(float realSeconds) {
    if (adCoversGame()) screen_.adShownSeconds += realSeconds;
    HostVideo& v = screen_.video;
    if (v.open && !v.watched) {
        v.secondsLeft -= realSeconds;
        if (v.secondsLeft <= 0) {
            v.secondsLeft = 0;
            v.watched = true;
            note("rewarded video watched to the end");
            queue("onVideoComplete");
        }
    }
    for (auto& t : screen_.toasts) t.secondsLeft -= realSeconds;
    std::erase_if(screen_.toasts, [](const HostToast& t) { return t.secondsLeft <= 0; });
}

}  // namespace jc
