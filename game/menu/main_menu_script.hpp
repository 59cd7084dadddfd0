#pragma once
// The main menu's controller: every page of the menu scene "MainMenu" and the way between them.
//
//   main menu ──Play──▶ garage ──SelectCart──▶ mode choice ──Mode1/Mode2──▶ level list ──▶ "Scene_1"
//       │  ▲               │ ▲                    │   └─ModeLock2─▶ unlock question
//       │  └BackCartSelection └─BackMode──────────┘
//       ├─Spin/BackSpin─▶ lucky spin       ├─Exit/NoExit─▶ exit question
//       └─RateUs/BackRateUs─▶ rating       └─(shop control)/BackShop─▶ shop
//
// There is no page stack: each page is a panel shown or hidden whole, and each Back names the
// panel it returns to. Every operation that changes "TotalSP" writes the new total to ScoreText
// at once. Most steps also ask the bridge for an interstitial a little later, on real time.
//
// The controller's operations are spread over four files by page: the shell (this header's
// first block, main_menu_script.cpp), the garage (main_menu_garage.cpp), modes and levels
// (main_menu_levels.cpp) and the lucky spin with the coin video (main_menu_spin.cpp).
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"
#include "game/state/save_keys.hpp"

#include <glm/vec3.hpp>

#include <string>

namespace jc {

class StarRow;

class MainMenuScript final : public Behaviour {
    JC_COMPONENT(MainMenuScript)
public:
    // The controller of the menu scene last started; set by the start sequence.
    static inline PerEngineRef<MainMenuScript> Instance;
    // 1 once the lucky spin has paid out in this run of the app.
    static inline PerEngine<int> SpinTurn;

    // ---- shell
    Ref<GameObject> MenuPanel, ExitPanel, RateUsPanel, LowRatingPanel, HighRatingPanel, ShopPanel;
    Array<Ref<Image>> Stars;  // first to fifth
    bool ShopHide = false;    // the garage is the page under the shop panel
    Ref<GameObject> SoundOn, SoundOff;
    Ref<Text> ScoreText;
    Ref<GameObject> ClamPanal;
    Ref<GameObject> LerpScript;     // carries the camera's LerpCameraOnStart
    Array<Ref<GameObject>> PosCam;  // 0..6 the garage views of carts 0..6, 7 the main menu view

    // ---- pages
    Ref<GameObject> CartSelectionPanel, ModeSelection, LevelSelectionPanel, LevelSelectionPanel2, LoadingPanel,
        SpinPanel;

    // ---- garage
    Ref<Animator> UnlockCartPanel;  // states "1" (in) and "2" (away)
    Ref<GameObject> insufficientGold;
    int Cartindex = 0;
    Array<Ref<GameObject>> MyCarts;       // 0..6 the carts, 7 the cart of the main menu view
    Array<Ref<GameObject>> buy;           // buy button of cart N
    Array<Ref<GameObject>> EffectButton;  // shown only while cart N is on view
    Ref<GameObject> SelectBtn;
    // The question before a purchase ("Buy this cart for 15000 coins?"), over the garage.
    Ref<GameObject> CartQuestion;
    Ref<Text> CartQuestionText;
    Ref<Text> CartNames;
    Ref<Slider> Acceleration, Speed, Handling;
    // What the garage shows of each cart, from data/carts.json: its name, its price in coins
    // (cart 0 is free) and its three bars (acceleration, speed, handling).
    Array<std::string> CartNameList;
    Array<int> CartPrices;
    Array<glm::vec3> CartBars;

    // ---- modes and levels
    Ref<GameObject> ModeLock, ModeQuestion, NotEnoughText;
    Array<Ref<GameObject>> levelLocks, levelLocksImage, levelLocks2, levelLocksImage2;
    // The mark over each completed level's button, in level order (none for a level not done).
    Array<Ref<GameObject>> levelDone, levelDone2;
    // Each level's records on its button, in level order: its most stars and its best time,
    // shown once it has them (a level won before records were kept shows its mark alone).
    Array<Ref<StarRow>> levelStars, levelStars2;
    Array<Ref<Text>> levelBest, levelBest2;

    // ---- lucky spin
    Ref<GameObject> OutterSpin;  // the main menu's spin button: a Button and an Animator
    Ref<GameObject> InnerSpin;   // the spin page's button: a Button and an Animator
    Ref<GameObject> SpinAnim;    // its Animator turns the wheel while enabled
    Ref<Text> SpinGiftText;
    Array<std::string> SpinValues;  // one entry per prize slot
    int SpinIndex = 0;

    // Start sequence: hide the coin notice, the first interstitial 3.5 s later, Instance, cart 0,
    // the menu camera view, the lucky spin button, the coin label, then StartWork.
    void Start() override;

    // ---- shell operations (button handlers unless noted)
    void showInsert(float time);  // one interstitial request after `time` seconds of real time
    void Exit();
    void NoExit();
    void YesExit();  // saves; Android: the runtime's exit; elsewhere the game closes
    void RateUs();
    void BackRateUs();
    void LowStars1();
    void LowStars2();
    void LowStars3();
    void HighStars4();
    void HighStars5();
    void RateUsButton();
    void BackShop();
    void SoundOnButton();   // mutes
    void SoundOffButton();  // unmutes
    void More();
    void InHouseAd(const std::string& URl);
    void ClamPanalFun();
    void Add50();  // writes "TotalSP" to ScoreText
    // Santa's walking round on foot: the loading panel, then the scene of the round.
    void WalkingRound();

    // ---- garage
    void Play();
    void CartSelect0();
    void CartSelect1();
    void CartSelect2();
    void CartSelect3();
    void CartSelect4();
    void CartSelect5();
    void CartSelect6();
    void NextCart();
    void PreviousCart();
    // A cart's buy button: with the coins for it, asks first; without, says so at once.
    void BuyCartQuestion();
    void YesBuyCart();     // the question's YES: buys the cart on view (UnlockCartsNew)
    void BackCartQuest();  // the question's NO: nothing spent
    void UnlockCartsNew();
    void BackUnlockCart();
    void SelectCart();
    void BackCartSelection();

    // ---- modes and levels
    void StartWork();
    void ModeLock2();
    void BackModeQuest();
    void YesUnlockMode();
    void NotET();
    void Mode1();
    void Mode2();
    void BackMode();
    void BackMode1();
    void BackMode2();
    void BackLevelSelect();
    void OnClickLevel(int Level);
    void OnClickLevel2(int Level);
    void OnClickNextLevel();
    void OnClickNextLevel2();
    // The four loading routines are one: wait 2 s of game time, then load "Scene_1".
    Routine LoadLevel(int levelToLoad);
    Routine LoadLevel2(int levelToLoad);
    Routine Load();
    Routine Load2();

    // ---- lucky spin and the coin video
    void Spin();
    void BackSpin();
    void ActualSpin();
    void ShowGift();
    void SpinAdd();
    void Reward100();
    void orderSuccess(int id);

    static constexpr int kModePrice = 15000;
    static constexpr int kVideoCoins = 1000;

private:
    Routine interstitialAfter(float seconds);
    Routine loadAfterTwoSeconds(const char* scene);
    void colourStars(int yellow, bool high);
    void putOnView(int cart);
    void showScore();
    void startLoading();
    void openLevelButtons(std::string_view progressKey, Array<Ref<GameObject>>& buttons, Array<Ref<GameObject>>& locks,
                          Array<Ref<GameObject>>& done);
    void showLevelRecords(int mode, Array<Ref<StarRow>>& stars, Array<Ref<Text>>& best, Array<Ref<GameObject>>& done);
    void nextLevel(std::string_view levelKey, std::string_view progressKey);
    void cameraTo(int point);
};

}  // namespace jc
