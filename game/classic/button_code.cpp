/*
 * Runs one classic level from the moment the gameplay canvas is shown until the scene is loaded
 * again. OnEnable reads the stored position into index, which then picks the level, its call
 * script, arrows, points and gifts. OnlyOnce is true while play is running: pausing, completing
 * and failing clear it and are ignored while it is false, and OnEnable and Resume set it again.
 * Completing or skipping a level moves the stored position on, and the reload that follows picks
 * up the new one.
 */
#include "game/classic/button_code.hpp"

#include "game/bridge/ad_manager.hpp"
#include "game/classic/main_menu_code.hpp"
#include "game/level/level_play_script.hpp"
#include "game/level/level_support.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/santa_position.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc {

JC_METHODS(ButtonCode, JC_METHOD(ButtonCode, RaceDown), JC_METHOD(ButtonCode, RaceUp), JC_METHOD(ButtonCode, Pause),
           JC_METHOD(ButtonCode, Resume), JC_METHOD(ButtonCode, Camera), JC_METHOD(ButtonCode, LoadingPanel),
           JC_METHOD(ButtonCode, RecieveCall), JC_METHOD(ButtonCode, BusyCall), JC_METHOD(ButtonCode, CallPanelStatus),
           JC_METHOD(ButtonCode, DisplayTime), JC_METHOD(ButtonCode, LoadingPanelStatus),
           JC_METHOD(ButtonCode, ShowLevelCompleted), JC_METHOD(ButtonCode, ShowLevelFailed),
           JC_METHOD(ButtonCode, SkipLevel), JC_METHOD(ButtonCode, RewardedVedio), JC_METHOD(ButtonCode, x2Vedio),
           JC_METHOD(ButtonCode, PlayLevelComplete), JC_METHOD(ButtonCode, Restart), JC_METHOD(ButtonCode, MainMenu),
           JC_METHOD(ButtonCode, Load_scene))

namespace {

Store& store() { return Engine::current().store(); }

LevelPlayScript& callOf(const Ref<GameObject>& level) {
    return level::componentOn<LevelPlayScript>(level, "level object");
}

// A position is open in the menu's list once it may be played; completing or skipping the
// newest open one opens the next.
void advancePosition(int played, int levelObjects) {
    // The stored position may reach levelObjects, one past the last level, and stops there: with
    // 10 levels, 9 still moves to 10, and 10 stays.
    if (store().getInt(keys::kLevelIndex) >= levelObjects) return;
    // Replaying an older level opens nothing new: with kLevels at 3, playing 3 raises it to 4,
    // while playing 1 leaves it at 3.
    if (played >= store().getInt(keys::kLevels))
        store().setInt(keys::kLevels, level::addClamped(store().getInt(keys::kLevels), 1));
    store().setInt(keys::kLevelIndex, level::addClamped(store().getInt(keys::kLevelIndex), 1));
}

}  // namespace

// ---- the level start, each time the gameplay canvas is shown

void ButtonCode::OnEnable() {
    index = store().getInt(keys::kLevelIndex);
    OnlyOnce = true;
    PausePannel->setActive(false);
    OverPanel->setActive(false);
    InHousePanal->setActive(false);
    timeObj->setActive(false);
    level::componentOn<SantaPosition>(&gameObject(), "the classic controller").SetSantaPosition(index);
    // An index outside the list matches no entry, so no level is activated and no start is
    // reported.
    for (int i = 0; i < Levels.size(); ++i) {
        if (i != index) continue;
        Levels[i]->setActive(true);
        Analytics::current().levelStart(level::addClamped(store().getInt(keys::kLevelIndex), 1));
    }
    if (!kidMaterial) throw ScriptError("the child's material (kidMaterial) is not set");
    kidMaterial->setTexture("_MainTex", kidsTexture[Random::range(0, 4)]);
}

void ButtonCode::Start() {
    Instance = this;
    LevelController::offer(*this);
    GameObject* arrows = GameObject::findWithTag("Arrows");
    if (!arrows) throw ScriptError("the classic scene has no object tagged \"Arrows\"");
    PlayerArow = arrows;
    // Child k becomes the arrow set of level k, so the children's order under the tagged object
    // must follow the order of Levels.
    const int sets = arrows->transform().childCount();
    for (int k = 0; k < sets; ++k) levelArrows[k] = &arrows->transform().child(k).gameObject();
}

// The ring falls silent while the game is paused.
void ButtonCode::Update() {
    if (!callpanel->activeInHierarchy()) return;
    // OnlyOnce is also false once the level has ended, so the ring is muted then too.
    if (auto* ring = callpanel->getComponent<AudioSource>()) ring->volume = OnlyOnce ? 1.0f : 0.0f;
}

// ---- in-level controls

void ButtonCode::RaceDown() {
    // A car below speed 1 is passed over; one car at 1 or more is enough to trigger every deer.
    for (auto& car : Cars) {
        if (car->currentSpeed() < 1.0f) continue;
        for (auto& deer : CartsAnimal) deer->setTrigger("Run");
    }
}

void ButtonCode::RaceUp() {}

void ButtonCode::Pause() {
    // A second press, or one after the level has ended, does nothing, so the pause panel can't
    // open over a result panel.
    if (!OnlyOnce) return;
    VehicleController::player->KillEngine();
    PausePannel->setActive(true);
    InHousePanal->setActive(true);
    OnlyOnce = false;
}

void ButtonCode::Resume() {
    Time::setTimeScale(1.0f);
    // A call still on screen from before the pause is handed back to the level's own script.
    if (callpanel->activeSelf()) {
        Log::info("call panal open");
        callOf(Levels[index]).RiceveOnResume();
    }
    // Without this the level could be neither paused again nor completed or failed.
    OnlyOnce = true;
    VehicleController::player->StartEngine(true);
    PausePannel->setActive(false);
    InHousePanal->setActive(false);
}

void ButtonCode::Camera() {
    Time::setTimeScale(1.0f);
    // A toggle: count 0 shows the panel and button and becomes 1, and the next call hides them and
    // returns it to 0. RecieveCall goes through it as well, so taking a call flips the current
    // state.
    const bool show = count == 0;
    CameraPannel->setActive(show);
    CameraButton->setActive(show);
    count = show ? 1 : 0;
}

void ButtonCode::LoadingPanel() { Loading_Panel->setActive(false); }

// ---- the incoming call

void ButtonCode::RecieveCall() {
    callOf(Levels[index]).Receive();
    // These lists run parallel to Levels, so a new level needs an entry at the same place in each.
    levelArrows[index]->setActive(true);
    levelPoints[index]->setActive(true);
    levelGifts[index]->setActive(true);
    Camera();
}

void ButtonCode::BusyCall() { callOf(Levels[index]).Busy(); }

void ButtonCode::CallPanelStatus(bool status) { callpanel->setActive(status); }

void ButtonCode::DisplayTime() {
    timeObj->setActive(true);
    timerScript->setActive(true);
}

void ButtonCode::LoadingPanelStatus(bool stats) { Loading_Panel->setActive(stats); }

// ---- the level end

void ButtonCode::ShowLevelCompleted() {
    // The first outcome wins: a repeated call, or one after a failure, can't advance the position
    // or pay the rewards again.
    if (!OnlyOnce) return;
    Complete_Panel->setActive(true);
    InHousePanal->setActive(true);
    OnlyOnce = false;
    // Reported before advancePosition, which changes kLevelIndex: position 4 is reported as level
    // 5, and after the advance it would be 6.
    Analytics::current().levelComplete(level::addClamped(store().getInt(keys::kLevelIndex), 1));
    advancePosition(index, Levels.size());
    // Keeps kLevels from falling below kLevelIndex, even when advancePosition returned without
    // changing either.
    if (store().getInt(keys::kLevelIndex) >= store().getInt(keys::kLevels))
        store().setInt(keys::kLevels, store().getInt(keys::kLevelIndex));
    // index still names the level just played, although the stored kLevelIndex has already moved
    // on.
    level::storeLevelRewards(index);
    level::payLevelRewards(*Levelreward, *TimeReward, *TotalReward);
    level::showTimeLeft(TimeLeft.get(), timerScript);
}

void ButtonCode::ShowLevelFailed() {
    if (!OnlyOnce) return;
    OverPanel->setActive(true);
    InHousePanal->setActive(true);
    OnlyOnce = false;
}

void ButtonCode::SkipLevel() {
    if (store().getInt(keys::kTotalSP) < kSkipPrice) {
        startRoutine(notice(EnoughCoin), "notice");
        return;
    }
    // Reached only with at least kSkipPrice in hand, so the balance can't go below zero.
    store().setInt(keys::kTotalSP, store().getInt(keys::kTotalSP) - kSkipPrice);
    // Must come before Restart, because the reloaded level is chosen from the stored kLevelIndex.
    advancePosition(index, Levels.size());
    Restart();
}

// The Ref is taken by value because the routine outlives the call that starts it; a reference
// parameter could dangle after the wait.
Routine ButtonCode::notice(Ref<GameObject> panel) {
    panel->setActive(true);
    co_await WaitSeconds{kNoticeSeconds};
    panel->setActive(false);
}

// The video's outcome arrives later as a host message; by then this scene may be gone, and then
// the action does nothing.
void ButtonCode::RewardedVedio() {
    ADManager::_instance->showVideo(
        weakAction(Ref<ButtonCode>(this),
                   [](ButtonCode&) {
                       Log::info("这里写获得奖励的方法");
                       store().setInt(keys::kTotalSP, level::addClamped(store().getInt(keys::kTotalSP), 100));
                   }),
        {});
}

void ButtonCode::x2Vedio() {
    // Doubles by adding the stored reward to itself: 50 becomes 100, and another call would make
    // it 200.
    store().setInt(keys::kLevelReward,
                   level::addClamped(store().getInt(keys::kLevelReward), store().getInt(keys::kLevelReward)));
    Levelreward->text = std::to_string(store().getInt(keys::kLevelReward));
}

// Restart brings up the next level here, since ShowLevelCompleted has already advanced the stored
// position.
void ButtonCode::PlayLevelComplete() {
    Complete_Panel->setActive(false);
    InHousePanal->setActive(false);
    Time::setTimeScale(1.0f);
    MainMenuCode::run().DefultCarts = MainMenuCode::run().Cartindex;
    Restart();
}

void ButtonCode::Restart() {
    Time::setTimeScale(1.0f);
    Loading_Panel->setActive(true);
    // Carries the current cart over the reload, whereas MainMenu sets DefultCarts back to 0.
    MainMenuCode::run().DefultCarts = MainMenuCode::run().Cartindex;
    engine().loadScene(scenes::kClassic);
}

void ButtonCode::MainMenu() {
    // The timed Load_scene below counts game time, so with the scale left at 0 it would never run.
    Time::setTimeScale(1.0f);
    MainMenuCode::run().CartChk = 0;
    PausePannel->setActive(false);
    OverPanel->setActive(false);
    Loading_Panel->setActive(true);
    Complete_Panel->setActive(false);
    InHousePanal->setActive(false);
    for (auto& cart : AllCarts) cart->setActive(false);
    MainMenuCode::run().DefultCarts = 0;
    invoke("Load_scene", 1.0f);
}

void ButtonCode::Load_scene() {
    // Restart loads this same scene without touching isShowMenu; the flag is set in the run state
    // before the load so that it is in place when the scene comes up.
    MainMenuCode::run().isShowMenu = true;
    menuCanvas->setActive(true);
    gameplayCanvas->setActive(false);
    engine().loadScene(scenes::kClassic);
}

}  // namespace jc
