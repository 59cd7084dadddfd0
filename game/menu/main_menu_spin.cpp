// The lucky spin (once per run of the app) and the rewarded video that pays 1000 coins.
#include "game/bridge/ad_manager.hpp"
#include "game/level/level_support.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

namespace {

struct SpinPrize {
    const char* text;
    int coins;
};
// By slot: 300 coins stand on two of the seven.
constexpr SpinPrize kSpinPrizes[] = {{": 50", 50},   {": 100", 100},   {": 200", 200}, {": 300", 300},
                                     {": 500", 500}, {": 1000", 1000}, {": 300", 300}};

}  // namespace

void MainMenuScript::Spin() {
    showInsert(1.5f);
    MenuPanel->setActive(false);
    SpinPanel->setActive(true);
}

void MainMenuScript::BackSpin() {
    MenuPanel->setActive(true);
    SpinPanel->setActive(false);
}

// The prize is drawn here; the wheel's turning is only a show.
void MainMenuScript::ActualSpin() {
    if (Animator* wheel = SpinAnim->getComponent<Animator>()) wheel->setEnabled(true);
    if (Animator* idle = InnerSpin->getComponent<Animator>()) idle->setEnabled(false);
    if (Button* button = InnerSpin->getComponent<Button>()) button->interactable = false;
    SpinIndex = Random::range(0, SpinValues.size());
    invoke("ShowGift", 5.0f);
    showInsert(6.5f);
}

void MainMenuScript::ShowGift() {
    SpinAdd();
    ClamPanal->setActive(true);
    if (Animator* wheel = SpinAnim->getComponent<Animator>()) wheel->setEnabled(false);
}

void MainMenuScript::SpinAdd() {
    if (SpinIndex >= 0 && SpinIndex < static_cast<int>(std::size(kSpinPrizes))) {
        const SpinPrize& prize = kSpinPrizes[SpinIndex];
        SpinGiftText->text = prize.text;
        Store& store = engine().store();
        store.setInt(keys::kTotalSP, level::addClamped(store.getInt(keys::kTotalSP), prize.coins));
        showScore();
    }
    SpinTurn = 1;
    if (Button* button = OutterSpin->getComponent<Button>()) button->interactable = false;
    if (Animator* anim = OutterSpin->getComponent<Animator>()) anim->setEnabled(false);
}

// The video's outcome comes later from the host; by then the menu may be gone, and the reward
// is then paid by nobody (the weak action does nothing).
void MainMenuScript::Reward100() {
    ADManager::_instance->showVideo(weakAction(Ref<MainMenuScript>(this),
                                               [](MainMenuScript& menu) {
                                                   Log::info("获得1000金币");
                                                   menu.orderSuccess(2);
                                               }),
                                    {});
}

void MainMenuScript::orderSuccess(int id) {
    if (id != 2) return;
    Store& store = engine().store();
    store.setInt(keys::kTotalSP, level::addClamped(store.getInt(keys::kTotalSP), kVideoCoins));
    showScore();
}

}  // namespace jc
