// The cart garage: one cart on view at a time, with its camera point, name, bars and either the
// select button (owned) or its buy button.
#include "game/i18n/game_texts.hpp"
#include "game/level/level_support.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

namespace {
// Cart N is owned once the key "NCart" holds N; cart 0 is always owned.
std::string ownershipKey(int cart) { return keys::cartOwned(cart); }
}  // namespace

void MainMenuScript::Play() {
    showInsert(1.5f);
    MenuPanel->setActive(false);
    CartSelectionPanel->setActive(true);
    CartSelect0();
    Store& store = engine().store();
    store.setInt(keys::kUnlockPanel, level::addClamped(store.getInt(keys::kUnlockPanel), 1));
    if (store.getInt(keys::kUnlockPanel) >= 1) UnlockCartPanel->play("1");
    ShopHide = true;
}

void MainMenuScript::putOnView(int cart) {
    cameraTo(cart);
    for (auto& model : MyCarts) model->setActive(false);
    for (auto& button : buy) button->setActive(false);
    for (auto& effect : EffectButton) effect->setActive(false);
    if (cart == 0) {
        SelectBtn->setActive(true);
    } else {
        const bool owned = engine().store().getInt(ownershipKey(cart)) == cart;
        SelectBtn->setActive(owned);
        buy[cart]->setActive(!owned);
    }
    EffectButton[cart]->setActive(true);
    MyCarts[cart]->setActive(true);
    const glm::vec3 bars = CartBars[cart];
    Acceleration->setValue(bars.x);
    Speed->setValue(bars.y);
    Handling->setValue(bars.z);
    CartNames->text = CartNameList[cart];
    Cartindex = cart;
    engine().store().setInt(keys::kCartNo, cart);
}

// Cart 0 leaves a shown coin notice alone; every other cart hides it.
void MainMenuScript::CartSelect0() { putOnView(0); }
void MainMenuScript::CartSelect1() {
    insufficientGold->setActive(false);
    putOnView(1);
}
void MainMenuScript::CartSelect2() {
    insufficientGold->setActive(false);
    putOnView(2);
}
void MainMenuScript::CartSelect3() {
    insufficientGold->setActive(false);
    putOnView(3);
}
void MainMenuScript::CartSelect4() {
    insufficientGold->setActive(false);
    putOnView(4);
}
void MainMenuScript::CartSelect5() {
    insufficientGold->setActive(false);
    putOnView(5);
}
void MainMenuScript::CartSelect6() {
    insufficientGold->setActive(false);
    putOnView(6);
}

// Stepping moves the index only: the model, camera, bars and "CartNo" stay with the cart last
// put on view. The garage's controls browse with the CartSelect buttons.
void MainMenuScript::NextCart() {
    Cartindex = Cartindex < MyCarts.size() - 1 ? Cartindex + 1 : 0;
    for (auto& button : buy) button->setActive(false);
    SelectBtn->setActive(true);
}

void MainMenuScript::PreviousCart() {
    Cartindex = Cartindex <= 0 ? MyCarts.size() - 1 : Cartindex - 1;
    for (auto& button : buy) button->setActive(false);
    SelectBtn->setActive(true);
}

// Spending thousands of coins never happens by one stray tap: with the coins for the cart on
// view, its buy button asks first, as unlocking the parking mode does; without them it says so
// at once, as it always has, and there is nothing to ask.
void MainMenuScript::BuyCartQuestion() {
    const bool buyable = Cartindex >= 1 && Cartindex <= 6 && Cartindex < CartPrices.size();
    if (!buyable || engine().store().getInt(keys::kTotalSP) < CartPrices[Cartindex]) {
        UnlockCartsNew();
        return;
    }
    CartQuestion->setActive(true);
    // After showing: the label's translation is applied when it first shows.
    CartQuestionText->text = GameTexts::shown("Buy this cart for {} coins?", std::to_string(CartPrices[Cartindex]));
}

void MainMenuScript::YesBuyCart() {
    CartQuestion->setActive(false);
    UnlockCartsNew();
}

void MainMenuScript::BackCartQuest() { CartQuestion->setActive(false); }

void MainMenuScript::UnlockCartsNew() {
    Store& store = engine().store();
    const bool buyable = Cartindex >= 1 && Cartindex <= 6 && Cartindex < CartPrices.size();
    if (buyable && store.getInt(keys::kTotalSP) >= CartPrices[Cartindex]) {
        store.setInt(ownershipKey(Cartindex), Cartindex);
        buy[Cartindex]->setActive(false);
        SelectBtn->setActive(true);
        store.setInt(keys::kTotalSP, store.getInt(keys::kTotalSP) - CartPrices[Cartindex]);
        showScore();
        return;
    }
    Log::info("金币不足！");
    insufficientGold->setActive(true);
    showInsert(1.5f);
}

void MainMenuScript::BackUnlockCart() { UnlockCartPanel->play("2"); }

void MainMenuScript::SelectCart() {
    showInsert(1.5f);
    CartSelectionPanel->setActive(false);
    ModeSelection->setActive(true);
}

void MainMenuScript::BackCartSelection() {
    MenuPanel->setActive(true);
    CartSelectionPanel->setActive(false);
    for (auto& model : MyCarts) model->setActive(false);
    MyCarts[7]->setActive(true);
    cameraTo(7);
    ShopHide = false;
}

}  // namespace jc
