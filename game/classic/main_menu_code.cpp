#include "game/classic/main_menu_code.hpp"

#include "game/level/level_support.hpp"
#include "game/state/save_keys.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/android_system.hpp"

#include <algorithm>

namespace jc {

namespace {

Store& store() { return Engine::current().store(); }

// The engine's standard yellow and the rated caption's red at alpha 100.
constexpr Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr Color kRatedRed = Color::rgb(255, 0, 0, 100);

// Button "Next" is the garage's step with its direction; the timed call "Next" is the forward
// slide step, which has no argument.
void callNext(Component& self, const Arg& arg) {
    auto& menu = static_cast<MainMenuCode&>(self);
    if (std::holds_alternative<std::monostate>(arg))
        menu.Next();
    else
        menu.Next(detail::argAs<bool>(arg));
}

}  // namespace

JC_METHODS(MainMenuCode, JC_METHOD(MainMenuCode, Play), JC_METHOD(MainMenuCode, SelectLevel),
           JC_METHOD(MainMenuCode, Loading_Gameplay), JC_METHOD(MainMenuCode, Gameplay),
           JC_METHOD(MainMenuCode, StartWork), JC_METHOD(MainMenuCode, SoundOn), JC_METHOD(MainMenuCode, SoundOff),
           JC_METHOD(MainMenuCode, RateUs), JC_METHOD(MainMenuCode, FillStar), JC_METHOD(MainMenuCode, StarUp),
           JC_METHOD(MainMenuCode, StarDown), JC_METHOD(MainMenuCode, CrossRateUs), JC_METHOD(MainMenuCode, RateUsDown),
           JC_METHOD(MainMenuCode, RateUsUP), JC_METHOD(MainMenuCode, Exit), JC_METHOD(MainMenuCode, Yes),
           JC_METHOD(MainMenuCode, No), JC_METHOD(MainMenuCode, More), JC_METHOD(MainMenuCode, PrivacyPolicy),
           JC_METHOD(MainMenuCode, InHouseAd), JC_METHOD(MainMenuCode, ClamPanalFun), JC_METHOD(MainMenuCode, SpTotal),
           JC_METHOD(MainMenuCode, SPVideo100), JC_METHOD(MainMenuCode, clickSound), JC_METHOD(MainMenuCode, NextCart),
           JC_METHOD(MainMenuCode, PreviousCart), JC_METHOD(MainMenuCode, StartCartSet),
           JC_METHOD(MainMenuCode, UnlockCartsNew), JC_METHOD(MainMenuCode, UnlockCartsNew2),
           JC_METHOD(MainMenuCode, NextCartShow), (MethodEntry{"Next", &callNext}), JC_METHOD(MainMenuCode, BuyCarts),
           JC_METHOD(MainMenuCode, BuyCartQuestion), JC_METHOD(MainMenuCode, YesBuyCart),
           JC_METHOD(MainMenuCode, BackCartQuest), JC_METHOD(MainMenuCode, RESettCartSet),
           JC_METHOD(MainMenuCode, PoPPOP1), JC_METHOD(MainMenuCode, Back), JC_METHOD(MainMenuCode, ShowCartOnView))

MainMenuCode::Run& MainMenuCode::run() { return Engine::current().extension<Run>(); }

// ---- the start sequence, at every load of the scene

void MainMenuCode::Awake() {
    Analytics::current().customEvent("Version 14");
    Run& r = run();
    if (r.CartChk == 0) {
        r.Cartindex = 4;
    } else if (r.CartChk == 1) {
        r.Cartindex = store().getInt(keys::kCartSelect);
        // A stored choice the garage does not hold (edited by hand) shows nothing here rather
        // than stop the rest of the start.
        if (r.Cartindex >= 0 && r.Cartindex < MyCarts.size()) MyCarts[r.Cartindex]->setActive(true);
    }
    NextButton = true;
    loodingTime = 3.0f;
    instance = this;
    environment->setActive(true);
    if (!store().hasKey(keys::kMusic)) store().setInt(keys::kMusic, 1);
    if (store().getInt(keys::kRateUs) == 1) markRated();
    showCoins();
    unlockLevelButtons();

    store().setInt(keys::classicCartOwned(0), 1);
    if (r.DefultCarts == 1) {
        // The last owned cart of the showroom is the one shown.
        const int carts = Carts->transform().childCount();
        for (int k = 0; k < carts; ++k) {
            if (store().getInt(keys::classicCartOwned(k)) != 1) continue;
            for (int j = 0; j < carts; ++j) cartB(j).setActive(j == k);
        }
        Play();
    }
    StartWork();
}

void MainMenuCode::unlockLevelButtons() {
    GameObject& list = *Levels;
    const int buttons = list.transform().childCount();
    auto animatorOf = [&](int k) -> Animator& {
        return level::componentOn<Animator>(&list.transform().child(k).gameObject(), "level button");
    };
    if (!store().hasKey(keys::kLevels)) {
        store().setInt(keys::kLevels, 0);
        animatorOf(0).setEnabled(true);
    }
    // The first position is open whatever a damaged save holds.
    const int open = std::max(store().getInt(keys::kLevels), 0);
    for (int k = 0; k < buttons; ++k) {
        if (k > open) continue;
        GameObject& button = list.transform().child(k).gameObject();
        animatorOf(k).setEnabled(false);
        level::componentOn<Button>(&button, "level button").interactable = true;
        button.transform().child(0).gameObject().setActive(false);
    }
    // Past the last position every button is open and none is animated.
    if (open >= 0 && open < buttons) animatorOf(open).setEnabled(true);
}

void MainMenuCode::OnEnable() {
    Run& r = run();
    if (r.isShowMenu) {
        r.isShowMenu = false;
        menuCanvas->setActive(true);
        gamePlayCanvas->setActive(false);
    } else {
        menuCanvas->setActive(false);
        gamePlayCanvas->setActive(true);
    }
    if (store().getInt(keys::kMusic) == 0)
        SoundOff();
    else
        SoundOn();
}

void MainMenuCode::StartWork() { Log::info("Cartindex " + std::to_string(run().Cartindex)); }

void MainMenuCode::Update() {
    if (NextButton) NextCartShow();
}

void MainMenuCode::FixedUpdate() {
    if (!ManinmanuPanal->activeSelf() && Spinbtn->activeSelf()) Spinbtn->setActive(false);
}

// ---- level choice and start of play

void MainMenuCode::SelectLevel(int index) {
    store().setInt(keys::kLevelIndex, index);
    run().CartChk = 1;
}

void MainMenuCode::Play() {
    Loading_Gameplay();
    run().CartChk = 1;
}

void MainMenuCode::Loading_Gameplay() {
    levelPanal->setActive(false);
    LoadingPannel->setActive(true);
    startRoutine(loadingRoutine(), "loading");
}

Routine MainMenuCode::loadingRoutine() {
    // After a restart the scene goes straight into play, within Play itself.
    if (run().DefultCarts != 1) co_await WaitSeconds{loodingTime};
    Gameplay();
}

void MainMenuCode::Gameplay() {
    menuCanvas->setActive(false);
    gamePlayCanvas->setActive(true);
}

// ---- sound

void MainMenuCode::SoundOn() {
    soundOn->setActive(true);
    soundOn_Gplay->setActive(true);
    soundOff->setActive(false);
    soundOff_Gplay->setActive(false);
    store().setInt(keys::kMusic, 1);
    AudioListener::setVolume(1.0f);
}

void MainMenuCode::SoundOff() {
    soundOn->setActive(false);
    soundOn_Gplay->setActive(false);
    soundOff->setActive(true);
    soundOff_Gplay->setActive(true);
    store().setInt(keys::kMusic, 0);
    AudioListener::setVolume(0.0f);
}

// ---- the rating page

void MainMenuCode::RateUs() {
    if (store().getInt(keys::kRateUs) == 1) return;
    colourStars(-1);
    // A second press restarts the filling rather than running two at once.
    cancelInvoke("FillStar");
    invokeRepeating("FillStar", kStarPeriod, kStarPeriod);
}

// With five stars one round is six runs: the stars light one by one, stay lit one step, clear.
void MainMenuCode::FillStar() {
    int& i = run().index;
    if (i >= 0 && i < Stars.size()) Stars[i]->color = kYellow;
    if (i < Stars.size()) {
        ++i;
    } else {
        colourStars(-1);
        i = 0;
    }
}

void MainMenuCode::StarUp(int num) {
    cancelInvoke("FillStar");
    colourStars(num);
}

void MainMenuCode::StarDown(int num) { StarUp(num); }

void MainMenuCode::CrossRateUs() {
    cancelInvoke("FillStar");
    run().index = 0;
}

void MainMenuCode::RateUsDown() {
    store().setInt(keys::kRateUs, 1);
    cancelInvoke("FillStar");
    markRated();
}

void MainMenuCode::RateUsUP() {
    store().setInt(keys::kRateUs, 1);
    markRated();
    AndroidSystem::current().openUrl(storePage);
}

void MainMenuCode::markRated() {
    Ratebutton->interactable = false;
    RateUsText->color = kRatedRed;
}

void MainMenuCode::colourStars(int litUpTo) {
    for (int k = 0; k < Stars.size(); ++k) Stars[k]->color = k <= litUpTo ? kYellow : Color::white();
}

// ---- exit and small handlers

void MainMenuCode::Exit() {}
void MainMenuCode::Yes() { engine().quit(); }
void MainMenuCode::No() {}
void MainMenuCode::More() {}
void MainMenuCode::PrivacyPolicy() {}

void MainMenuCode::InHouseAd(const std::string& URl) { AndroidSystem::current().openUrl(URl); }

void MainMenuCode::ClamPanalFun() { ClamPanal->setActive(true); }

void MainMenuCode::SpTotal() {
    showCoins();
    Spinbtn->setActive(!GragPanal->activeSelf());
}

void MainMenuCode::SPVideo100() {
    store().setInt(keys::kTotalSP, level::addClamped(store().getInt(keys::kTotalSP), 100));
    showCoins();
}

void MainMenuCode::clickSound() { engine().audio().oneShots.push_back({Click, 1.0f}); }

void MainMenuCode::showCoins() { SCTotalText->text = std::to_string(store().getInt(keys::kTotalSP)); }

}  // namespace jc
