/*
 * Relays the game's ad, exit and toast requests to the Android host and turns the host's answers
 * into calls on stored actions. Awake settles which instance lives and whether the mode is
 * domestic, Start then reads the ad mode into ggtype, and Update drives the timers. A video
 * request stores its callbacks and clears rewarded before it is forwarded, and the onVideo methods
 * later read that same state. While ggtype is 0, banner, interstitial and native requests are
 * dropped, and a video request counts as completed at once.
 */
#include "game/bridge/ad_manager.hpp"

#include "game/i18n/display_region.hpp"
#include "platform/host/android_host.hpp"

#include <algorithm>

namespace jc {

// Methods that can be reached by name, such as logo, which Start schedules as a string. A renamed
// method must be changed here and wherever its name is used as text.
JC_METHODS(ADManager, JC_METHOD(ADManager, onVideoComplete), JC_METHOD(ADManager, onVideoFailed),
           JC_METHOD(ADManager, onVideoClose), JC_METHOD(ADManager, onVideoShow),
           JC_METHOD(ADManager, enterVivoGameCenterSucccess), JC_METHOD(ADManager, zeltoExitGame),
           JC_METHOD(ADManager, logo))

// ---------------------------------------------------------------- lifecycle

void ADManager::Awake() {
    // The first instance wins. A later one leaves before touching _instance or the display
    // language, so both stay tied to the survivor.
    if (_instance && _instance.get() != this) {
        destroy(gameObject());
        return;
    }
    _instance = this;
    dontDestroyOnLoad(gameObject());
    // Must be settled before Start, because getGGType and the logo branch there depend on it.
    isGuoNei = Locale_area != gnhw::EN;
    // The display language follows this bridge's domestic mode from now on.
    DisplayRegion::follow(*this, isGuoNei);
}

void ADManager::Start() {
    ggtype = getGGType();
    Log::info("==ggtype==" + std::to_string(ggtype));
    // insertTimeLimit is the least number of seconds between two interstitials. In mode 2, a
    // request that goes out sets the countdown to 20, and showInsert refuses others until Update
    // has brought it down to 0 or below.
    switch (ggtype) {
        case 1:
            insertTimeLimit = 60;
            break;
        case 2:
            insertTimeLimit = 20;
            break;
        case 3:
            insertTimeLimit = 1;
            break;
        default:
            break;  // any other mode: no spacing
    }
    findChildren();
    // Raises the banner by half its height: one 100 units high is placed at y = 50.
    if (GameObject* banner = banerobj.get())
        if (auto* rect = banner->getComponent<RectTransform>()) rect->anchoredPosition.y = rect->sizeDelta.y / 2;
    if (!isApplication) {
        if (GameObject* logoObject = logoimg.get()) {
            if (isGuoNei) {
                logoObject->setActive(true);
                invoke("logo", 2.5f);
            } else {
                logoObject->setActive(false);
            }
        }
    }
    showBanner();
}

void ADManager::findChildren() {
    // A missing child is a scene mistake, not a reason to go without ads: say so and go on
    // without the part that needs it.
    auto look = [this](std::string_view path) -> GameObject* {
        Transform* t = transform().find(path);
        if (!t) Log::warning("ADManager: the child " + std::string(path) + " is missing");
        return t ? &t->gameObject() : nullptr;
    };
    logoimg = look("Canvas_AD/Image");
    adtestobj = look("Canvas_AD/ADTest");
    nativeobj = look("Canvas_AD/ADTest/native");
    inserttestobj = look("Canvas_AD/ADTest/InsertTest");
    banerobj = look("Canvas_AD/ADTest/bannerTest");
    videotestobj = look("Canvas_AD/ADTest/videoTest");
    gamecenterobj = look("Canvas_AD/ADTest/gameCenterDialog");
}

void ADManager::Update() {
    // Unscaled time keeps the ad timers and timed actions running while the game's time scale is
    // zero.
    const float dt = Time::unscaledDeltaTime();
    if (insertTimeCount > 0) insertTimeCount -= dt;
    bjgcount += dt;
    if (bjgcount >= bannertimejg) {
        bjgcount = 0;
        showBanner();
    }
    if (!isGuoNei && hasInsert_Seconds) {
        insertcount += dt;
        if (insertcount >= inserttime) {
            // Reset whether or not showInsert goes through, so a request refused by the spacing is
            // tried again only after another full inserttime.
            insertcount = 0;
            showInsert();
        }
    }
    runTimedActions(dt);
}

// Works from a copy of the pending actions, because a running action may call setTimeOut and
// change times. Each is looked up again by identity, and one added during the pass is first
// counted down in the next frame. With 0.03 s left and frames of 0.02 s, an action runs in the
// second frame, at -0.01.
void ADManager::runTimedActions(float dt) {
    std::vector<Action> snapshot;
    for (const auto& [a, left] : times) snapshot.push_back(a);
    for (const Action& a : snapshot) {
        auto it = std::find_if(times.begin(), times.end(), [&](const auto& e) { return e.first == a; });
        if (it == times.end()) continue;
        it->second -= dt;
        if (it->second > 0) continue;
        // Off the list before it runs, so an action that fails runs once, not every frame, and
        // one that sets itself again is timed afresh.
        times.erase(it);
        engine().guarded(this, "timed action", [&] { a(); });
    }
}

// ---------------------------------------------------------------- requests

void ADManager::forward(std::string_view method, std::vector<HostArg> args) {
    AndroidHost::callStatic(calssl, method, std::move(args));
}

int ADManager::getGGType() {
    int mode = AndroidHost::activityInt("getGGtype");
    // Outside domestic mode the host's answer is replaced by 3, so ads are never switched off
    // there by a 0.
    if (!isGuoNei) mode = 3;
    return mode;
}

void ADManager::showBanner() {
    if (ggtype == 0) {
        Log::info("==ggtype=0=");
        return;
    }
    Log::info("==showBanner==");
    forward("showBanner");
}

void ADManager::showInsert() {
    if (ggtype == 0) {
        Log::info("==ggtype == 0==");
        return;
    }
    if (insertTimeCount > 0) {
        Log::info("==插屏间隔未到==" + decimalText(insertTimeCount));
        return;
    }
    // The countdown restarts only for a request that passes both checks; refused calls don't
    // prolong the wait.
    insertTimeCount = static_cast<float>(insertTimeLimit);
    Log::info("==showInsert==");
    forward("showInsert");
}

void ADManager::showNative(int x, int y, int size) {
    if (ggtype == 0) {
        Log::info("==ggtype == 0==");
        return;
    }
    Log::info("====unit=====showNative");
    forward("showNative", {x, y, size});
}

void ADManager::hideNative() {
    Log::info("====unit=====hideNative");
    forward("hideNative");
}

// The callbacks are stored and rewarded cleared first, since in mode 0 onVideoComplete runs before
// this returns and needs them.
void ADManager::showVideo(Action action1, Action falsecb_) {
    action = std::move(action1);
    falsecb = std::move(falsecb_);
    rewarded = false;
    if (ggtype == 0) {
        onVideoComplete();
        return;
    }
    Log::info("==showVideo==");
    forward("showVideo");
}

void ADManager::showVideo(std::shared_ptr<ADCallback> adc, int index) {
    // onVideoComplete prefers action to adcallback, so an action left from an earlier request
    // would otherwise take this one's reward.
    action = {};
    rewarded = false;
    Log::info("==showVideo==");
    ADIndex = index;
    adcallback = std::move(adc);
    if (ggtype == 0) {
        Log::info("==ggtype=0=");
        onVideoComplete();
        return;
    }
    forward("showVideo");
}

void ADManager::yizc() {
    Log::info("==yszc==");
    forward("yszc");
}

void ADManager::more() {
    Log::info("==more==");
    forward("more");
}

void ADManager::showslts(int age, std::optional<std::string> content) { forward("slts", {age, std::move(content)}); }

void ADManager::enterVivoGameCenter(Action succcb) {
    evgcsuccb = std::move(succcb);
    forward("enterVivoGameCenter");
}

// The interstitial may be refused by the mode or the spacing, but the exit request is forwarded
// regardless. The exit action waits for zeltoExitGame.
void ADManager::exitGame() {
    showInsert();
    forward("exitGame");
}

void ADManager::androidToast(std::string str) { forward("androidToast", {std::optional<std::string>(std::move(str))}); }

void ADManager::toast(const char* domestic, const char* overseas) { androidToast(isGuoNei ? domestic : overseas); }

// ---------------------------------------------------------------- other operations

void ADManager::setTimeOut(Action acb, float time) {
    if (!acb) throw ScriptError("setTimeOut needs an action");
    // runTimedActions finds entries by identity, so an action may be pending only once. A refused
    // call leaves times unchanged; a separately built action with the same effect is accepted.
    if (std::any_of(times.begin(), times.end(), [&](const auto& e) { return e.first == acb; }))
        throw ScriptError("setTimeOut: this action is already pending");
    times.emplace_back(std::move(acb), time);
}

void ADManager::reigstExitCb(Action ecb) { exitcb = std::move(ecb); }

void ADManager::logo() {
    if (GameObject* logoObject = logoimg.get()) logoObject->setActive(false);
}

// ---------------------------------------------------------------- host messages

void ADManager::onVideoComplete() {
    if (!GameObject::find("ADManager")) {
        Log::info("ADManager");
        return;
    }
    if (rewarded) {
        Log::info("==onVideoComplete== ignored: already rewarded");
        return;
    }
    // Set before the callback runs: a callback that asks for another video clears it again, and
    // setting it afterwards would make that new request's answers be ignored.
    rewarded = true;
    Log::info("==onVideoComplete==");
    if (action)
        action();
    else if (adcallback)
        adcallback->onVideoComplete(ADIndex);
    toast("成功获得奖励", "Reward for success");
}

// Leaves rewarded false, so a completion arriving later for the same request still pays.
void ADManager::onVideoFailed() {
    if (rewarded) {
        Log::info("==onVideoFailed== ignored: already rewarded");
        return;
    }
    Log::info("==onVideoFailed==");
    if (adcallback) adcallback->onVideoFailed(ADIndex);
    if (falsecb) falsecb();
    toast("暂时无广告", "No advertising for the time being");
}

void ADManager::onVideoClose() {
    // A close that follows a completion is dropped here, so a player who has been paid doesn't
    // also get the failure action and the no-reward toast.
    if (rewarded) {
        Log::info("==onVideoClose== ignored: already rewarded");
        return;
    }
    Log::info("==onVideoClose==");
    if (adcallback) adcallback->onVideoClose(ADIndex);
    if (falsecb) falsecb();
    toast("未观看完整视频无法获得奖励", "No reward for not watching full video");
}

void ADManager::onVideoShow() {
    Log::info("==onVideoShow==");
    if (adcallback) adcallback->onVideoShow(ADIndex);
    toast("观看完整视频可获得奖励", "Watch the full video for a reward");
}

void ADManager::enterVivoGameCenterSucccess() {
    if (evgcsuccb) evgcsuccb();
}

void ADManager::zeltoExitGame() {
    Log::info("==zeltoExitGame==");
    if (exitcb) exitcb();
}

}  // namespace jc
