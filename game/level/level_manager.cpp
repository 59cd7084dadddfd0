/*
 * Runs a level from loading to its end card and on to the next scene. Awake and Start read the
 * mode, level and cart from the store and switch on the matching objects; the buttons, the call
 * and the delivery then drive the rest. OnlyOnce is the gate: it is true only while the level
 * runs, and pausing, completing and failing each need it and close it. Progress and coins go
 * through the store, which is also how the next scene learns which level to play.
 */
#include "game/level/level_manager.hpp"

#include "game/bridge/ad_manager.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/level/best_run.hpp"
#include "game/level/level_play_script.hpp"
#include "game/level/level_support.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/arrow_direction.hpp"
#include "game/world/santa_position.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/android_system.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc {

// Next and MainMenu reach NextLoad and MainLoad by name through invoke, so renaming either means
// changing the string there too.
JC_METHODS(LevelManager, JC_METHOD(LevelManager, RaceDown), JC_METHOD(LevelManager, RaceUp),
           JC_METHOD(LevelManager, BrakeDown), JC_METHOD(LevelManager, BrakeUp), JC_METHOD(LevelManager, Camera),
           JC_METHOD(LevelManager, Pause), JC_METHOD(LevelManager, Resume), JC_METHOD(LevelManager, SoundOnButton),
           JC_METHOD(LevelManager, SoundOffButton), JC_METHOD(LevelManager, jingel), JC_METHOD(LevelManager, Sound),
           JC_METHOD(LevelManager, InHouseAd), JC_METHOD(LevelManager, yszc),
           JC_METHOD(LevelManager, LoadingPanelStatus), JC_METHOD(LevelManager, DisplayTime),
           JC_METHOD(LevelManager, CallPanelStatus), JC_METHOD(LevelManager, RecieveCall),
           JC_METHOD(LevelManager, BusyCall), JC_METHOD(LevelManager, RecieveCall2),
           JC_METHOD(LevelManager, ShowLevelCompleted), JC_METHOD(LevelManager, ShowLevelFailed),
           JC_METHOD(LevelManager, SkipLevel), JC_METHOD(LevelManager, RewardedVedio), JC_METHOD(LevelManager, x2Vedio),
           JC_METHOD(LevelManager, orderSuccess), JC_METHOD(LevelManager, Next), JC_METHOD(LevelManager, NextLoad),
           JC_METHOD(LevelManager, MainMenu), JC_METHOD(LevelManager, MainLoad), JC_METHOD(LevelManager, Restart))

namespace {

Store& store() { return Engine::current().store(); }

constexpr const char* kCallerLine = " 正在打电话给你";

}  // namespace

// ---- creation and start

void LevelManager::Awake() {
    // Set before the rest of the setup, so that LevelController::find can already return this
    // level to components woken below.
    Instance = this;
    const int mode = store().getInt(keys::kMode);
    if (mode == 1) {
        GamePlayPanel->setActive(true);
        // The number is cached for the life of the scene: the stored one can move on to the next
        // level while this one's objects and arrows are still indexed by it.
        getLevel = store().getInt(keys::kLevelIndex);
        Analytics::current().customEvent("DeliveryLevelStart " + std::to_string(getLevel));
    } else if (mode == 2) {
        // The controls stay hidden until Santa has walked to his cart.
        getLevel2 = store().getInt(keys::kLevelIndex2);
        Analytics::current().customEvent("ParkingLevelStart " + std::to_string(getLevel2));
    }
    // Waking the cart wakes its vehicle controller, which becomes the player's controller.
    Carts[store().getInt(keys::kCartNo)]->setActive(true);
}

void LevelManager::Start() {
    startInterstitial();
    Ref<GameObject> cart = Carts[store().getInt(keys::kCartNo)];
    // Both references are filled in before SetSantaPosition or SetSantaPosition2 is called below.
    SantaPosition::Instance->Santa = cart;
    SantaPosition::Instance->PlayerParent = cart;
    const int mode = store().getInt(keys::kMode);
    if (mode == 1) {
        SantaPosition::Instance->SetSantaPosition(getLevel);
        Levels[getLevel]->setActive(true);
    } else if (mode == 2) {
        SantaPosition::Instance->SetSantaPosition2(getLevel2);
        Levels2[getLevel2]->setActive(true);
    }
    const int n = Random::range(0, KidNames.size());
    // The names and the line are written in Chinese; overseas players read them in English.
    CallingKid->text = std::string(GameTexts::shown(KidNames[n])).append(GameTexts::shown(kCallerLine));
    // Opens the gate: until here Pause, ShowLevelCompleted and ShowLevelFailed return without
    // doing anything.
    OnlyOnce = true;
    // Drawn apart from the name, so the same name can come with different pictures. kidsTexture
    // needs an entry for each index from 0 to 3.
    const int m = Random::range(0, 4);
    if (!kidMaterial) throw ScriptError("the child's material (kidMaterial) is not set");
    kidMaterial->setTexture("_MainTex", kidsTexture[m]);
}

Routine LevelManager::showInsert() {
    // The wait is in real time, so the delay does not depend on the game's time scale. Callers
    // carry on at once and the ad request follows 1.5 s later.
    co_await WaitRealSeconds{1.5f};
    ADManager::_instance->showInsert();
}

void LevelManager::startInterstitial() { startRoutine(showInsert(), "showInsert"); }

// ---- in-level controls

void LevelManager::RaceDown() {
    for (auto& deer : CartsAnimal) deer->setTrigger("Run");
}

void LevelManager::RaceUp() {}

void LevelManager::BrakeDown() {
    for (auto& light : BrakeLights) level::componentOn<Light>(light, "brake light").setEnabled(true);
}

void LevelManager::BrakeUp() {
    for (auto& light : BrakeLights) level::componentOn<Light>(light, "brake light").setEnabled(false);
}

void LevelManager::Camera() {
    Time::setTimeScale(1.0f);
    // count is 0 while the camera panel is closed and 1 while it is open, so each call flips it.
    // Answering a call comes through here as well and flips the same state.
    const bool show = count == 0;
    CameraPannel->setActive(show);
    for (auto& button : CameraButton) button->setActive(show);
    count = show ? 1 : 0;
}

void LevelManager::Pause() {
    // Ignores a pause before Start, a second pause, and one after the level has ended.
    if (!OnlyOnce) return;
    VehicleController::player->KillEngine();
    startInterstitial();
    showOver(PausePannel, callpanel);
    OnlyOnce = false;
    // Kept apart from OnlyOnce, which is false both when paused and when ended; Resume has to tell
    // the two apart.
    paused = true;
}

void LevelManager::Resume() {
    // Only a paused level resumes: after the level has ended the complete or failed card stays.
    if (!paused) return;
    paused = false;
    // A mode 1 call that was still up when the level was paused is handed to the level's
    // LevelPlayScript before the gate opens again. Mode 2 has no such step.
    if (store().getInt(keys::kMode) == 1 && callpanel->activeSelf()) {
        Log::info("call panal open");
        level::componentOn<LevelPlayScript>(Levels[getLevel], "level object").RiceveOnResume();
    }
    OnlyOnce = true;
    // Undoes the KillEngine in Pause.
    VehicleController::player->StartEngine(true);
    PausePannel->setActive(false);
    startInterstitial();
}

// Mutes the game: this is the press on the button shown while sound is on, which then gives way to
// the SoundOff button.
void LevelManager::SoundOnButton() {
    AudioListener::setVolume(0.0f);
    SoundOn->setActive(false);
    SoundOff->setActive(true);
}

// The reverse: a press on the button shown while muted brings the volume back to full.
void LevelManager::SoundOffButton() {
    AudioListener::setVolume(1.0f);
    SoundOn->setActive(true);
    SoundOff->setActive(false);
}

void LevelManager::jingel() {
    // The jingle and the background music trade places, and Sound swaps them back, so one of the
    // two is active after either call.
    JingleBell->setActive(true);
    BgSound->setActive(false);
}

void LevelManager::Sound() {
    JingleBell->setActive(false);
    BgSound->setActive(true);
}

void LevelManager::InHouseAd(const std::string& URl) { AndroidSystem::current().openUrl(URl); }

void LevelManager::yszc() { ADManager::_instance->yizc(); }

void LevelManager::LoadingPanelStatus(bool stats) { LoadingPanel->setActive(stats); }

void LevelManager::DisplayTime() {
    // Both objects are switched on together: one is the display, the other carries the timer that
    // ShowLevelCompleted later reads for the time left.
    timeObj->setActive(true);
    timerScript->setActive(true);
}

// ---- the incoming call

void LevelManager::CallPanelStatus(bool status) {
    if (status)
        showOver(callpanel, PausePannel);
    else
        callpanel->setActive(false);
    // Asked for when the call closes as well as when it comes up.
    startInterstitial();
}

// The pause panel and the call panel are siblings on the canvas; whichever came up last is
// drawn on top (and takes the touches): a pause while ringing covers the call, a ring while
// paused covers the pause card.
void LevelManager::showOver(const Ref<GameObject>& panel, const Ref<GameObject>& other) {
    // panel has to be set, while other may be null or have another parent; then the order is left
    // alone and the panel is just shown.
    GameObject& top = *panel;
    if (GameObject* under = other.get(); under && under->parent() == top.parent()) {
        const int below = under->transform().siblingIndex();
        // With the pause panel at index 4 and the call panel at 6, pausing moves the pause panel
        // to 6 and the call panel drops to 5. A panel already above the other stays where it is.
        if (top.transform().siblingIndex() < below) top.transform().setSiblingIndex(below);
    }
    top.setActive(true);
}

void LevelManager::RecieveCall() {
    // The mode 1 answer: the script on the level object handles its part first, then the arrows of
    // this level come on. The level object must carry a LevelPlayScript.
    level::componentOn<LevelPlayScript>(Levels[getLevel], "level object").Receive();
    ArrowTrigger[getLevel]->setActive(true);
    ArrowQuad[getLevel]->setActive(true);
    ArrowDirection::Instance->ArrowOn();
    Camera();
}

void LevelManager::BusyCall() { level::componentOn<LevelPlayScript>(Levels[getLevel], "level object").Busy(); }

void LevelManager::RecieveCall2() {
    // The mode 2 answer starts the clock itself, with no LevelPlayScript involved, and uses the
    // second set of arrow tables.
    DisplayTime();
    ArrowTrigger2[getLevel2]->setActive(true);
    ArrowQuad2[getLevel2]->setActive(true);
    ArrowDirection::Instance->ArrowOn2();
    Camera();
}

// ---- the level end

namespace {

// The keys and cached number of the mode being played.
struct ModeKeys {
    std::string_view level;     // LevelIndex or LevelIndex2
    std::string_view progress;  // Levels or Levels2
    // Ends in a space because the level number is appended to it, as in "DeliveryLevelComplete 3".
    const char* completeEvent;
};

// Gives null for a mode other than 1 or 2, which callers must check. The static tables keep the
// returned pointer valid after the call.
const ModeKeys* keysFor(int mode) {
    static const ModeKeys kMode1{keys::kLevelIndex, keys::kLevels, "DeliveryLevelComplete "};
    static const ModeKeys kMode2{keys::kLevelIndex2, keys::kLevels2, "ParkingLevelComplete "};
    return mode == 1 ? &kMode1 : mode == 2 ? &kMode2 : nullptr;
}

}  // namespace

void LevelManager::ShowLevelCompleted() {
    // A second arrival, or one after a failure, would otherwise pay the rewards again.
    if (!OnlyOnce) return;
    Complete_Panel->setActive(true);
    OnlyOnce = false;
    const int mode = store().getInt(keys::kMode);
    if (const ModeKeys* keys = keysFor(mode)) {
        const int played = mode == 1 ? getLevel : getLevel2;
        Analytics::current().customEvent(keys->completeEvent + std::to_string(played));
        // Progress only rises: with 5 stored, replaying level 3 leaves it at 5, while finishing
        // level 6 makes it 6.
        if (store().getInt(keys->level) >= store().getInt(keys->progress))
            store().setInt(keys->progress, store().getInt(keys->level));
        // Has to come before showRewards and the payment below, which both read the rewards back
        // from the store.
        level::storeLevelRewards(played);
    }
    showRewards();
    level::showTimeLeft(TimeLeft.get(), timerScript);
    // Stars and best times pay nothing: the coins above go by the level's number alone.
    if (Records) Records->levelWon();
    // Added as long long, since the sum of two ints may not fit in an int; addClamped then brings
    // the new balance back to one.
    const long long paid =
        static_cast<long long>(store().getInt(keys::kTimeReward)) + store().getInt(keys::kLevelReward);
    store().setInt(keys::kTotalSP, level::addClamped(store().getInt(keys::kTotalSP), paid));
    startInterstitial();
}

void LevelManager::ShowLevelFailed() {
    // Shares the gate with ShowLevelCompleted, so whichever comes first decides the level. A
    // failure stores no progress and pays nothing.
    if (!OnlyOnce) return;
    // The cart stops where it stands behind the card rather than coasting on.
    VehicleController::player->KillEngine();
    OverPanel->setActive(true);
    OnlyOnce = false;
    startInterstitial();
}

// The video's outcome arrives later as a host message; by then this level may be gone, and
// then the action does nothing.
void LevelManager::SkipLevel() {
    ADManager::_instance->showVideo(weakAction(Ref<LevelManager>(this),
                                               [](LevelManager& lm) {
                                                   Log::info("这里写获得奖励的方法");
                                                   // Id 1 moves the player on to the next level without
                                                   // a win.
                                                   lm.orderSuccess(1);
                                               }),
                                    {});
}

void LevelManager::RewardedVedio() {
    ADManager::_instance->showVideo(weakAction(Ref<LevelManager>(this),
                                               [](LevelManager& lm) {
                                                   Log::info("这里写获得奖励的方法");
                                                   // Id 2 pays 100 coins into the balance alone; the
                                                   // figures on the card stay as they are.
                                                   lm.orderSuccess(2);
                                               }),
                                    {});
}

// The +100 button pays for a rewarded video watched to the end, once per level end, and puts
// the 100 coins on the card's level reward and total as well as the balance, so the card always
// shows what was paid.
void LevelManager::x2Vedio() {
    // Checked at the press and again in boostReward, because a second video can be asked for
    // before the outcome of the first arrives.
    if (!Complete_Panel->activeSelf() || rewardBoosted) return;
    ADManager::_instance->showVideo(weakAction(Ref<LevelManager>(this),
                                               [](LevelManager& lm) {
                                                   Log::info("这里写获得奖励的方法");
                                                   lm.boostReward();
                                               }),
                                    {});
}

void LevelManager::boostReward() {
    if (rewardBoosted) return;
    rewardBoosted = true;
    store().setInt(keys::kLevelReward, level::addClamped(store().getInt(keys::kLevelReward), 100));
    // The balance needs its own 100, since ShowLevelCompleted has already paid out the level
    // reward as it stood then. A card showing 200 + 50 = 250 now shows 300 + 50 = 350.
    store().setInt(keys::kTotalSP, level::addClamped(store().getInt(keys::kTotalSP), 100));
    showRewards();
}

void LevelManager::showRewards() {
    // Read from the store each time, so the card follows whatever storeLevelRewards or boostReward
    // last wrote.
    const int levelReward = store().getInt(keys::kLevelReward);
    const int timeReward = store().getInt(keys::kTimeReward);
    Levelreward->text = std::to_string(levelReward);
    TimeReward->text = std::to_string(timeReward);
    TotalReward->text = std::to_string(static_cast<long long>(levelReward) + timeReward);
}

// Carries out what a watched video earned: 2 is coins, 1 is a skipped level, and another id does
// nothing.
void LevelManager::orderSuccess(int id) {
    if (id == 2) {
        store().setInt(keys::kTotalSP, level::addClamped(store().getInt(keys::kTotalSP), 100));
        return;
    }
    if (id != 1) return;
    const int mode = store().getInt(keys::kMode);
    const ModeKeys* keys = keysFor(mode);
    if (!keys) return;
    const int played = mode == 1 ? getLevel : getLevel2;
    const Array<Ref<GameObject>>& objects = mode == 1 ? Levels : Levels2;
    if (store().getInt(keys->level) < objects.size()) {
        // Skipping level 7 with progress 7 makes both numbers 8. Skipping level 3 with progress 7
        // raises only the chosen level, to 4.
        if (played >= store().getInt(keys->progress))
            store().setInt(keys->progress, level::addClamped(store().getInt(keys->progress), 1));
        store().setInt(keys->level, level::addClamped(store().getInt(keys->level), 1));
    }
    // Level 20 is the last, so a number past it leads to the menu. Otherwise Restart loads the
    // scene again, which reads the raised number and so plays the next level.
    if (store().getInt(keys->level) > 20)
        MainMenu();
    else
        Restart();
}

void LevelManager::Next() {
    LoadingPanel->setActive(true);
    // The second gives the loading panel time to show before the scene is replaced.
    invoke("NextLoad", 1.0f);
}

void LevelManager::NextLoad() {
    const ModeKeys* keys = keysFor(store().getInt(keys::kMode));
    if (!keys) return;
    const int current = store().getInt(keys->level);
    // From 19 the player goes on to 20; from 20 there is no next level and the stored number
    // stays.
    if (current >= 20) {
        engine().loadScene(scenes::kMainMenu);
        return;
    }
    // Stored before the load, because the new scene's Awake reads its level from there.
    store().setInt(keys->level, current + 1);
    engine().loadScene(scenes::kLevel);
}

void LevelManager::MainMenu() {
    LoadingPanel->setActive(true);
    // The same pause behind the loading panel as in Next, with MainLoad doing the switch.
    invoke("MainLoad", 1.0f);
}

void LevelManager::MainLoad() { engine().loadScene(scenes::kMainMenu); }

void LevelManager::Restart() {
    // The new level starts at normal speed whatever the time scale was. Unlike Next, this loads at
    // once and leaves the stored level alone.
    Time::setTimeScale(1.0f);
    LoadingPanel->setActive(true);
    engine().loadScene(scenes::kLevel);
    // Ends with this scene at the end of the frame; the new level asks for its own.
    startInterstitial();
}

}  // namespace jc
