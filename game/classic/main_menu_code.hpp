#pragma once
// The menu controller of the classic scene "zarn_santa", which keeps menu and play in one scene
// with two canvases. When the scene loads it decides which canvas shows, opens the level buttons
// the stored progress allows, applies the stored sound setting and, after a restart, goes
// straight back into play. It runs the level list, the start of play behind a 3 s loading panel,
// the sound switch, the rating page with its filling stars, the exit, and the cart garage with
// its two sets of controls (main_menu_garage.cpp):
// - set A shows one model of MyCarts at a time and sells carts 1 and 2 ("1Cart", "2Cart");
// - set B slides the children of Carts along the showroom line and sells each at its price in
//   CartsPrice ("Carts" + number).
// Both step the same cart index, Cartindex.
//
// Hooks:
// - Awake (every load of the scene): the start sequence.
// - OnEnable (right after it): the canvas choice and the stored sound setting.
// - Update: refreshes set A's display on the frame after a request (NextButton).
// - FixedUpdate: the spin button goes with the main menu page.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"
#include "game/state/sound_names.hpp"

#include <string>

namespace jc {

class MainMenuCode final : public Behaviour {
    JC_COMPONENT(MainMenuCode)
public:
    static constexpr float kStarPeriod = 0.5f;
    static constexpr int kCart1Price = 15000, kCart2Price = 25000;
    // The showroom line of set B, in world units.
    static constexpr float kLineY = 0.4f, kLineZ = -14.3f;
    static constexpr float kCentreX = 205.0f, kForwardEntryX = 245.0f, kBackwardEntryX = 160.3f, kForwardExitX = 160.0f;
    static constexpr float kSlideSpeed = 30.0f;  // units per second
    static constexpr float kSlideStep = 0.02f;   // seconds between slide steps

    // What lasts one run of the app and survives scene reloads; the classic level controller
    // writes it too. One run is one engine: a new engine starts from these values.
    struct Run {
        bool isShowMenu = true;  // the next start of the scene shows the menu canvas
        int index = 0;           // cursor of the star animation
        int Cartindex = 0;       // the cart on view in the garage
        int CartChk = 0;         // 1 once a level was chosen or play started; 0 after the menu
        int DefultCarts = 0;     // 1 at the start of the scene: straight into play
    };
    static Run& run();
    // The menu controller of the scene now loaded; set by the start sequence.
    static inline PerEngineRef<MainMenuCode> instance;

    // ---- the shell
    Ref<GameObject> menuCanvas, gamePlayCanvas, environment;
    Ref<GameObject> ManinmanuPanal, levelPanal, LoadingPannel, ClamPanal, GragPanal, Spinbtn;
    Ref<GameObject> Levels;  // child k: the button of level position k, its lock its first child
    Array<Ref<Image>> Stars;
    Ref<Button> Ratebutton;
    Ref<Text> RateUsText, SCTotalText;
    Ref<GameObject> soundOn, soundOff, soundOn_Gplay, soundOff_Gplay;
    std::string Click = std::string(sounds::kClick);  // the click sound
    float loodingTime = 3.0f;                         // seconds of the loading panel before play
    bool NextButton = false;                          // set A: refresh the display on the next frame
    std::string storePage;                            // the rating's link: the game's store page (data/publisher.json)

    // ---- the garage, set A
    Array<Ref<GameObject>> MyCarts, CartsDetails, buy;
    Ref<GameObject> SelectBtn;
    // ---- the garage, set B
    Ref<GameObject> Carts;  // child k: cart k
    Array<int> CartsPrice;
    Ref<Text> CartPriceText;  // its first child: the price icon
    Ref<GameObject> SelectCart, BuyCart, Cart1buy, CartBuy;
    Ref<GameObject> CartQuestion;  // "Buy this cart for N coins?" with YES and NO
    Ref<Text> CartQuestionText;
    Ref<Slider> Acccleration, Speed, Handling;
    Ref<Button> nextBtn, BackBtn;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    // ---- level choice and start of play
    void Play();                  // the loading panel, then the gameplay canvas
    void SelectLevel(int index);  // a level button: stores the position to play
    void Loading_Gameplay();
    void Gameplay();   // swaps the canvases: the level starts
    void StartWork();  // last step of the start sequence
    // ---- sound, stored under "Music"
    void SoundOn();
    void SoundOff();
    // ---- the rating page
    void RateUs();  // the stars fill one by one every 0.5 s, unless the player has rated
    void FillStar();
    void StarUp(int num);    // lights the stars up to `num` and stops the filling
    void StarDown(int num);  // the same
    void CrossRateUs();
    void RateUsDown();
    void RateUsUP();  // rated: opens the store page
    // ---- exit and small handlers
    void Exit();
    void Yes();  // quits the game
    void No();
    void More();
    void PrivacyPolicy();
    void InHouseAd(const std::string& URl);
    void ClamPanalFun();
    void SpTotal();
    void SPVideo100();
    void clickSound();

    // ---- the garage, set A
    void NextCart();
    void PreviousCart();
    void StartCartSet();
    void UnlockCartsNew();   // cart 1 for 15000
    void UnlockCartsNew2();  // cart 2 for 25000
    void NextCartShow();
    // ---- the garage, set B
    void Next(bool next);    // a step to the next (true) or previous cart, with its slide
    void BuyCarts();         // the cart on view at its listed price
    void BuyCartQuestion();  // a buy button: asks first when the coins are there
    void YesBuyCart();       // the question's YES: buys
    void BackCartQuest();    // its NO: nothing is spent
    void RESettCartSet();
    void PoPPOP1();
    // The showroom as the garage page opens: only the cart on view, at the centre of the line,
    // with its price or name, buttons and stat bars (the steps leave it so; this sets it so
    // after the cart on view changed elsewhere).
    void ShowCartOnView();
    void Next();  // one slide step forward
    void Back();  // one slide step backward

private:
    Routine loadingRoutine();
    void showCoins();
    void markRated();
    // Every open level button loses its lock; only the newest open one is animated.
    void unlockLevelButtons();
    void colourStars(int litUpTo);
    void stepCartA(int delta);
    GameObject& cartB(int k) const;
    void showPriceAndStats(int cart);
    void slideStep(int leaving, float exitX, const char* method);
};

}  // namespace jc
