#pragma once
// The level controller of the classic scene "zarn_santa", on its gameplay canvas. Each time the
// canvas is shown it starts the level at the position stored under "LevelIndex" (positions are
// counted from 0): the cart goes to the level's start, the level object wakes and its phone
// rings six seconds later. It serves the in-level controls and ends the level with its reward.
// Every restart, next level and return to the menu reloads the whole scene; the menu
// controller's run-long fields carry the intent across the reload.
//
// Hooks:
// - OnEnable (each time the gameplay canvas is shown): reads the position, hides the panels,
//   places the cart, wakes the level object and sends the standard level-start event.
// - Start (after the first enable): publishes Instance, offers itself to the shared level
//   components, collects the arrow sets under the object tagged "Arrows".
// - Update: the ring is silent while the level is paused.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"
#include "game/level/level_controller.hpp"

#include <memory>

namespace jc {

class VehicleController;

class ButtonCode final : public Behaviour, public LevelController {
    JC_COMPONENT(ButtonCode)
public:
    static constexpr int kSkipPrice = 100;
    static constexpr float kNoticeSeconds = 5.0f;

    // The classic controller of the scene now loaded; set when it starts.
    static inline PerEngineRef<ButtonCode> Instance;

    Array<Ref<Animator>> CartsAnimal;    // the reindeer ("Run" trigger)
    Array<Ref<VehicleController>> Cars;  // the carts whose speed the race pedal tests
    Ref<GameObject> PausePannel, OverPanel, Complete_Panel;
    Ref<GameObject> CameraPannel;
    Ref<GameObject> CameraButton;  // shown and hidden with the camera panel
    Ref<GameObject> Loading_Panel;
    Ref<GameObject> InHousePanal;  // the house ad beside the pause, failed and complete panels
    Ref<GameObject> menuCanvas, gameplayCanvas;
    Ref<GameObject> timeObj, timerScript;                         // the clock's display and the clock's object
    Ref<GameObject> callpanel;                                    // the incoming call; carries the ring
    Ref<GameObject> PlayerArow;                                   // the object tagged "Arrows", found at start
    Ref<GameObject> EnoughCoin;                                   // too few coins for a skip
    bool OnlyOnce = false;                                        // the level runs: not paused, not ended
    Array<Ref<GameObject>> AllCarts;                              // every cart, hidden on the way back to the menu
    Array<Ref<GameObject>> Levels;                                // level objects by position, each with its call
    Array<Ref<GameObject>> levelPoints, levelGifts, levelArrows;  // per position
    std::shared_ptr<Material> kidMaterial;
    Array<std::shared_ptr<Texture>> kidsTexture;
    Ref<Text> Levelreward, TimeReward, TotalReward;
    Ref<Text> TimeLeft;  // the complete card's time left on the clock (the bonuses go by position)

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // ---- in-level controls
    void RaceDown();         // the reindeer run, if any cart is moving
    void RaceUp();           // changes nothing
    void Pause() override;   // freezes the cart, stops the clock, shows the pause and house-ad panels
    void Resume() override;  // releases the cart; puts a ringing call off
    void Camera();           // toggles the camera panel
    void LoadingPanel();     // hides the loading cover

    // ---- the incoming call
    void RecieveCall();  // the answer: the drive, the clock and the guidance begin
    void BusyCall();     // the rejection: rings again 6 s later

    // ---- what the shared level components ask of a level controller
    bool levelRunning() const override { return OnlyOnce; }
    GameObject& callPanel() override { return *callpanel; }
    void CallPanelStatus(bool status) override;  // shows or hides the call panel
    void DisplayTime() override;                 // shows and starts the clock
    void LoadingPanelStatus(bool stats) override;
    void ShowLevelCompleted() override;  // pays once, opens the next position
    void ShowLevelFailed() override;     // shows the failed panel once
    // This scene has no music switch: the delivery's jingle and music calls do nothing.
    void jingel() override {}
    void Sound() override {}
    // Its level is on screen only while the gameplay canvas, and so this controller, is active.
    bool levelOnScreen() const override { return isActiveAndEnabled(); }
    bool pausePanelShown() const override { return PausePannel && PausePannel->activeSelf(); }

    // ---- the level end
    void SkipLevel();          // 100 coins: the next position
    void RewardedVedio();      // a rewarded video for 100 coins
    void x2Vedio();            // doubles the shown level reward
    void PlayLevelComplete();  // the next level
    void Restart();            // this level again, at once
    void MainMenu();           // back to the menu after 1 s
    void Load_scene();

    // The position being played and the camera panel toggle, for checks.
    int position() const { return index; }
    int cameraToggle() const { return count; }

private:
    Routine notice(Ref<GameObject> panel);

    int count = 0;
    int index = 0;
};

}  // namespace jc
