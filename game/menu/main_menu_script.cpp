// The menu shell: start sequence, interstitials, exit, rating, shop, sound, claim panel.
#include "game/menu/main_menu_script.hpp"

#include "game/bridge/ad_manager.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "game/world/lerp_camera_on_start.hpp"
#include "platform/android/android_system.hpp"

namespace jc {

// NotET and ShowGift are also passed to invoke() as strings, so renaming either one means changing
// that string as well as its entry here.
JC_METHODS(MainMenuScript, JC_METHOD(MainMenuScript, showInsert), JC_METHOD(MainMenuScript, Exit),
           JC_METHOD(MainMenuScript, NoExit), JC_METHOD(MainMenuScript, YesExit), JC_METHOD(MainMenuScript, RateUs),
           JC_METHOD(MainMenuScript, BackRateUs), JC_METHOD(MainMenuScript, LowStars1),
           JC_METHOD(MainMenuScript, LowStars2), JC_METHOD(MainMenuScript, LowStars3),
           JC_METHOD(MainMenuScript, HighStars4), JC_METHOD(MainMenuScript, HighStars5),
           JC_METHOD(MainMenuScript, RateUsButton), JC_METHOD(MainMenuScript, BackShop),
           JC_METHOD(MainMenuScript, SoundOnButton), JC_METHOD(MainMenuScript, SoundOffButton),
           JC_METHOD(MainMenuScript, More), JC_METHOD(MainMenuScript, InHouseAd),
           JC_METHOD(MainMenuScript, ClamPanalFun), JC_METHOD(MainMenuScript, Add50),
           JC_METHOD(MainMenuScript, WalkingRound), JC_METHOD(MainMenuScript, Play),
           JC_METHOD(MainMenuScript, CartSelect0), JC_METHOD(MainMenuScript, CartSelect1),
           JC_METHOD(MainMenuScript, CartSelect2), JC_METHOD(MainMenuScript, CartSelect3),
           JC_METHOD(MainMenuScript, CartSelect4), JC_METHOD(MainMenuScript, CartSelect5),
           JC_METHOD(MainMenuScript, CartSelect6), JC_METHOD(MainMenuScript, NextCart),
           JC_METHOD(MainMenuScript, PreviousCart), JC_METHOD(MainMenuScript, UnlockCartsNew),
           JC_METHOD(MainMenuScript, BuyCartQuestion), JC_METHOD(MainMenuScript, YesBuyCart),
           JC_METHOD(MainMenuScript, BackCartQuest), JC_METHOD(MainMenuScript, BackUnlockCart),
           JC_METHOD(MainMenuScript, SelectCart), JC_METHOD(MainMenuScript, BackCartSelection),
           JC_METHOD(MainMenuScript, StartWork), JC_METHOD(MainMenuScript, ModeLock2),
           JC_METHOD(MainMenuScript, BackModeQuest), JC_METHOD(MainMenuScript, YesUnlockMode),
           JC_METHOD(MainMenuScript, NotET), JC_METHOD(MainMenuScript, Mode1), JC_METHOD(MainMenuScript, Mode2),
           JC_METHOD(MainMenuScript, BackMode), JC_METHOD(MainMenuScript, BackMode1),
           JC_METHOD(MainMenuScript, BackMode2), JC_METHOD(MainMenuScript, BackLevelSelect),
           JC_METHOD(MainMenuScript, OnClickLevel), JC_METHOD(MainMenuScript, OnClickLevel2),
           JC_METHOD(MainMenuScript, OnClickNextLevel), JC_METHOD(MainMenuScript, OnClickNextLevel2),
           JC_METHOD(MainMenuScript, Spin), JC_METHOD(MainMenuScript, BackSpin), JC_METHOD(MainMenuScript, ActualSpin),
           JC_METHOD(MainMenuScript, ShowGift), JC_METHOD(MainMenuScript, SpinAdd),
           JC_METHOD(MainMenuScript, Reward100), JC_METHOD(MainMenuScript, orderSuccess))

void MainMenuScript::Start() {
    insufficientGold->setActive(false);
    showInsert(3.5f);
    Instance = this;
    // The menu view has its own camera point, 7, after the seven garage views 0 to 6, so the cart
    // index and the camera point are set separately.
    Cartindex = 0;
    cameraTo(7);
    Button* outer = OutterSpin->getComponent<Button>();
    // SpinTurn is static and kept per engine, so it outlasts this component. Once SpinAdd has set
    // it to 1, a menu scene started later in the same run finds the spin button locked and its
    // animation stopped again.
    if (SpinTurn == 0) {
        if (outer) outer->setEnabled(true);
    } else if (SpinTurn == 1) {
        if (outer) outer->interactable = false;
        if (Animator* anim = OutterSpin->getComponent<Animator>()) anim->setEnabled(false);
    }
    showScore();
    StartWork();
}

// ---- interstitials

void MainMenuScript::showInsert(float time) { startRoutine(interstitialAfter(time), "showInsert"); }

// The wait runs on real time, so slowing or pausing game time does not delay the request. The
// manager is looked up after the wait, so the request goes to the instance current at that moment,
// which must exist by then.
Routine MainMenuScript::interstitialAfter(float seconds) {
    co_await WaitRealSeconds{seconds};
    ADManager::_instance->showInsert();
}

// ---- exit question

void MainMenuScript::Exit() {
    // The menu page is hidden while the question is up, so the two are not live together. NoExit
    // swaps them back but leaves the interstitial request started here running.
    MenuPanel->setActive(false);
    ExitPanel->setActive(true);
    showInsert(1.5f);
}

void MainMenuScript::NoExit() {
    MenuPanel->setActive(true);
    ExitPanel->setActive(false);
}

// The save file is written first, as on any other way out of the game. On Android the
// runtime's exit then ends the process at once; elsewhere (the desktop window, the browser page)
// the game closes at the end of this frame, as a desktop player expects of YES.
void MainMenuScript::YesExit() {
    AndroidSystem& system = AndroidSystem::current();
    engine().commitNow();
    if (system.isAndroid())
        system.systemExit(0);
    else
        engine().quit();
}

// ---- rating

void MainMenuScript::RateUs() {
    MenuPanel->setActive(false);
    RateUsPanel->setActive(true);
}

// The star colours and the two result panels stay as the last choice left them; neither this
// method nor RateUs resets them.
void MainMenuScript::BackRateUs() {
    MenuPanel->setActive(true);
    RateUsPanel->setActive(false);
}

// Paints the first `yellow` stars and whitens the rest, then shows one result panel and hides the
// other, so changing the rating never leaves both up. Stars must hold at least five entries.
void MainMenuScript::colourStars(int yellow, bool high) {
    // The engine's standard yellow, 8-bit (255, 235, 4).
    constexpr Color kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
    // All five are repainted on each choice, so a lower rating clears a higher one. After five
    // stars, LowStars2 keeps indexes 0 and 1 yellow and turns 2, 3 and 4 white.
    for (int i = 0; i < 5; ++i) Stars[i]->color = i < yellow ? kYellow : Color::white();
    (high ? HighRatingPanel : LowRatingPanel)->setActive(true);
    (high ? LowRatingPanel : HighRatingPanel)->setActive(false);
}

// The number of the star tapped is the count passed on; 1 to 3 lead to the low rating panel, 4 and
// 5 to the high one.
void MainMenuScript::LowStars1() { colourStars(1, false); }
void MainMenuScript::LowStars2() { colourStars(2, false); }
void MainMenuScript::LowStars3() { colourStars(3, false); }
void MainMenuScript::HighStars4() { colourStars(4, true); }
void MainMenuScript::HighStars5() { colourStars(5, true); }
void MainMenuScript::RateUsButton() {}

// ---- shop, sound, links

// The shop closes back onto the page it was opened over, however often it is opened: the garage
// while the garage is live (opened from there), else the main menu. One page is live at a time.
void MainMenuScript::BackShop() {
    ShopPanel->setActive(false);
    // ShopHide is worked out afresh at each close from the garage panel's own active flag, not
    // remembered from the opening. With the garage active it becomes true and the menu stays
    // hidden; otherwise the menu comes back.
    ShopHide = CartSelectionPanel->activeSelf();
    MenuPanel->setActive(!ShopHide);
}

// The control is named for the state it shows, so pressing SoundOn turns the sound off and puts
// SoundOff in its place. The volume is set on the listener, not on single sources.
void MainMenuScript::SoundOnButton() {
    SoundOff->setActive(true);
    SoundOn->setActive(false);
    AudioListener::setVolume(0.0f);
}

void MainMenuScript::SoundOffButton() {
    SoundOff->setActive(false);
    SoundOn->setActive(true);
    AudioListener::setVolume(1.0f);
}

void MainMenuScript::More() {}

void MainMenuScript::InHouseAd(const std::string& URl) { AndroidSystem::current().openUrl(URl); }

// Opens the same panel that ShowGift opens when a spin pays out.
void MainMenuScript::ClamPanalFun() { ClamPanal->setActive(true); }

// Leaves the stored total as it is; only the label is refreshed.
void MainMenuScript::Add50() { showScore(); }

void MainMenuScript::WalkingRound() {
    // The panel goes up before the routine starts because loading begins only after two seconds of
    // game time, and the panel covers that wait. Unlike the level buttons, this writes no level
    // key to the store.
    LoadingPanel->setActive(true);
    startRoutine(loadAfterTwoSeconds(scenes::kWalkingRound), "WalkingRound");
}

// ---- shared steps

void MainMenuScript::showScore() { ScoreText->text = std::to_string(engine().store().getInt(keys::kTotalSP)); }

// Only sets where the glide component should head; the movement itself is that component's work.
// PageView sets a glide Target too, so when both act on the same component the later write decides
// the view.
void MainMenuScript::cameraTo(int point) {
    LerpCameraOnStart* glide = LerpScript->getComponent<LerpCameraOnStart>();
    // A scene wired without the glide component stops here with the object's name in the error. In
    // Start this comes before the coin label and the level buttons are filled in.
    if (!glide) throw ScriptError("LerpScript '" + LerpScript->name + "' carries no LerpCameraOnStart");
    glide->Target = PosCam[point];
}

}  // namespace jc
