#pragma once
// The controller of the level scene. It turns the keys the menu wrote ("Mode", the level number,
// "CartNo") into a running level, serves the in-level controls (pedals, camera panel, pause,
// sound), runs the incoming call's answer and rejection, and ends the level with its reward.
//
// Hooks:
// - Awake (scene load): publishes Instance, reads the mode and that mode's level number once,
//   sends the level-start event and activates the chosen cart.
// - Start (before the first frame): places the cart at the level's start, activates the level
//   object, draws the caller and the child's look, and from then on the level runs (OnlyOnce).
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

#include <memory>
#include <string>

namespace jc {

class BestRun;

class LevelManager final : public Behaviour {
    JC_COMPONENT(LevelManager)
public:
    // The controller of the level scene now loaded.
    static inline PerEngineRef<LevelManager> Instance;

    Array<Ref<Animator>> CartsAnimal;     // the reindeer of the carts ("Run" trigger)
    Ref<GameObject> GamePlayPanel;        // the in-level controls
    Ref<GameObject> SoundOn, SoundOff;    // the two faces of the sound button
    Ref<GameObject> JingleBell, BgSound;  // the two music sources
    Ref<GameObject> callpanel;            // the incoming call, with answer and reject
    Ref<GameObject> LoadingPanel;         // covers a pending scene change
    Ref<GameObject> timeObj;              // the clock's display
    Ref<GameObject> timerScript;          // the object carrying the level clock
    Ref<GameObject> CameraPannel, PausePannel, Complete_Panel, OverPanel;
    Array<Ref<GameObject>> BrakeLights;      // objects with a light each, lit while braking
    Array<Ref<GameObject>> Carts;            // by "CartNo"; all inactive in the scene
    Array<Ref<GameObject>> Levels, Levels2;  // level objects by level number, per mode
    Array<Ref<GameObject>> ArrowTrigger, ArrowQuad, ArrowTrigger2, ArrowQuad2;  // guidance
    Array<Ref<GameObject>> CameraButton;                                        // shown and hidden with CameraPannel
    Ref<Text> CallingKid;                                                       // the caller line of the call panel
    Ref<Text> Levelreward, TimeReward, TotalReward;
    Ref<Text> TimeLeft;    // the complete card's time left on the clock (the bonuses go by level number)
    Ref<BestRun> Records;  // the level's stars, best time and ghost; told of the win
    Array<std::string> KidNames;
    bool OnlyOnce = false;                        // the level is running: not paused, not ended
    std::shared_ptr<Material> kidMaterial;        // the child's figure
    Array<std::shared_ptr<Texture>> kidsTexture;  // the looks; the first four are drawn

    void Awake() override;
    void Start() override;

    // ---- in-level controls
    void RaceDown();                         // race pedal pressed: the reindeer run
    void RaceUp();                           // race pedal released
    void BrakeDown();                        // brake pedal pressed: brake lights on
    void BrakeUp();                          // brake pedal released: brake lights off
    void Camera();                           // toggles the camera panel
    void Pause();                            // freezes the cart and stops the clock
    void Resume();                           // paused only: releases the cart; puts a ringing call off
    void SoundOnButton();                    // mutes: master volume 0
    void SoundOffButton();                   // unmutes: master volume 1
    void jingel();                           // jingle bells on, background music off
    void Sound();                            // background music on, jingle bells off
    void InHouseAd(const std::string& URl);  // opens a web address
    void yszc();                             // opens the privacy policy
    void LoadingPanelStatus(bool stats);     // shows or hides the loading panel
    void DisplayTime();                      // shows and starts the level clock
    // A routine that asks for an interstitial 1.5 s of real time later.
    Routine showInsert();

    // ---- the incoming call
    void CallPanelStatus(bool status);  // shows or hides the call panel, then an interstitial
    void RecieveCall();                 // mode 1 answer: the drive and the clock begin
    void BusyCall();                    // mode 1 rejection: rings again 6 s later
    void RecieveCall2();                // mode 2: Santa has reached the cart

    // ---- the level end
    void ShowLevelCompleted();  // pays the reward once and shows the complete panel
    void ShowLevelFailed();     // shows the failed panel once
    void SkipLevel();           // rewarded video: skip this level
    void RewardedVedio();       // rewarded video: 100 coins
    void x2Vedio();             // rewarded video, once per level end: 100 coins on the card and the balance
    void orderSuccess(int id);  // a video's reward: 1 skip, 2 coins
    void Next();                // next level after 1 s
    void NextLoad();
    void MainMenu();  // back to the menu after 1 s
    void MainLoad();
    void Restart();  // this level again, at once

    // The level numbers read at creation and the camera panel toggle, for checks.
    int levelNumber() const { return getLevel; }
    int levelNumber2() const { return getLevel2; }
    int cameraToggle() const { return count; }

private:
    void startInterstitial();
    // Shows `panel`, drawn over `other` when the two share a parent.
    static void showOver(const Ref<GameObject>& panel, const Ref<GameObject>& other);
    // The +100 video's reward: 100 on the stored level reward and the balance, shown on the card.
    void boostReward();
    // Writes the stored level and time rewards and their sum to the complete card.
    void showRewards();

    int getLevel = 0;
    int getLevel2 = 0;
    int count = 0;
    bool paused = false;         // Pause acted and Resume has not yet
    bool rewardBoosted = false;  // the +100 video has paid
};

}  // namespace jc
