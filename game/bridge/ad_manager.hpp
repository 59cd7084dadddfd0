#pragma once
// The game's one gateway to the publisher's host app. It forwards ad and service requests to the
// host class by method name, receives the host's answers as messages, and paces the ads: the
// banner is asked for again every 20 s, forwarded interstitials keep a spacing chosen by the
// host's ad mode, and overseas builds ask for an interstitial every 60 s by themselves. All of
// its clocks run on real time, so they keep going while the game is paused. It also decides
// domestic mode (isGuoNei), which the display language follows.
//
// One bridge lives for the whole run: the first one created becomes _instance and survives every
// scene load; a copy brought in later removes itself. Its object is named "ADManager" and holds
// "Canvas_AD" with "Image" (the start-up logo) and "ADTest" (with "native", "InsertTest",
// "bannerTest", "videoTest", "gameCenterDialog"); buildADManager makes all of it.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"
#include "game/bridge/action.hpp"
#include "game/bridge/ad_callback.hpp"
#include "platform/host/host_app.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace jc {

// Region of the build: EN overseas; anything else is domestic.
enum class gnhw : int { EN = 0, CN = 1, APP = 2 };

class ADManager final : public Behaviour {
    JC_COMPONENT(ADManager)
public:
    static inline PerEngineRef<ADManager> _instance;

    // ---- settings
    std::string calssl = std::string(kDefaultHostClass);  // host class of every request
    gnhw Locale_area = gnhw::EN;
    bool isApplication = false;     // keeps the logo as authored; hides the more-games button
    bool hasMore = true;            // false hides the more-games button
    bool hasInsert_Seconds = true;  // the overseas automatic interstitial
    int startAdtime = 0;            // panel openings before InertEnable asks for interstitials

    // ---- run-time state
    bool isGuoNei = false;      // domestic mode
    int ggtype = 0;             // ad mode from the host; 0: ads off
    int insertTimeLimit = 0;    // interstitial spacing, seconds
    float insertTimeCount = 0;  // seconds before the next interstitial may go out
    float bannertimejg = 20;    // banner refresh period
    float bjgcount = 0;         // seconds since the last banner refresh
    float inserttime = 60;      // period of the automatic interstitial
    float insertcount = 0;      // seconds since the last automatic interstitial
    Action action;              // success of the latest rewarded video
    // The latest rewarded-video request has paid (or none is open): a video pays at most once,
    // however many completion messages its host sends.
    bool rewarded = true;
    Action falsecb;  // failure of the latest rewarded video
    std::shared_ptr<ADCallback> adcallback;
    int ADIndex = 0;
    Action evgcsuccb;                             // successful game-centre entry
    Action exitcb;                                // the host's exit confirmation
    std::vector<std::pair<Action, float>> times;  // pending timed actions, seconds left
    Ref<GameObject> logoimg;
    Ref<GameObject> banerobj;
    Ref<GameObject> nativeobj, inserttestobj, videotestobj, gamecenterobj, adtestobj;

    // When created: becomes the one bridge (or removes this copy), survives loads, decides
    // domestic mode.
    void Awake() override;
    // Before the first frame: ad mode and spacing, the scene's children, banner placeholder,
    // logo, and the first banner.
    void Start() override;
    // Every frame, on real time: spacing countdown, banner refresh, overseas automatic
    // interstitial, timed actions.
    void Update() override;

    // ---- requests forwarded to the host
    void showBanner();
    // Dropped (with a log line) while the spacing runs.
    void showInsert();
    void showNative(int x, int y, int size);
    void hideNative();
    // Rewarded video: the host answers with messages; ads off pays at once.
    void showVideo(Action action1, Action falsecb);
    void showVideo(std::shared_ptr<ADCallback> adc, int index);
    void yizc();                                                 // the privacy policy
    void more();                                                 // the more-games page
    void showslts(int age, std::optional<std::string> content);  // the age notice
    void enterVivoGameCenter(Action succcb);
    // An interstitial under its usual rules, then the host's exit.
    void exitGame();
    void androidToast(std::string str);

    // The ad mode the host reports, forced to 3 overseas.
    int getGGType();

    // ---- other operations
    // Runs `acb` after `time` seconds of real time. An action already pending raises a
    // ScriptError and keeps its time.
    void setTimeOut(Action acb, float time);
    void reigstExitCb(Action ecb);
    // Hides the start-up logo; a timed call from Start.
    void logo();

    // ---- host messages (by name, through SendMessage)
    void onVideoComplete();
    void onVideoFailed();
    void onVideoClose();
    void onVideoShow();
    void enterVivoGameCenterSucccess();
    void zeltoExitGame();

private:
    void forward(std::string_view method, std::vector<HostArg> args = {});
    void toast(const char* domestic, const char* overseas);
    void findChildren();
    void runTimedActions(float dt);
};

}  // namespace jc
