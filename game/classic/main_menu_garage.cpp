// The cart garage of the classic menu: display set A (one model of MyCarts at a time, carts 1
// and 2 for sale) and display set B (the showroom carts sliding along a line, each at its own
// price). Both step MainMenuCode's run-long Cartindex.
#include "game/classic/main_menu_code.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/level/level_support.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

namespace {

Store& store() { return Engine::current().store(); }

void showOnly(Array<Ref<GameObject>>& objects, int shown) {
    for (auto& o : objects) o->setActive(false);
    objects[shown]->setActive(true);
}

void setAll(Array<Ref<GameObject>>& objects, bool active) {
    for (auto& o : objects) o->setActive(active);
}

// Set A's ownership key of cart n: "3Cart" holds 3 once cart 3 is owned.
std::string ownerKeyA(int n) { return keys::cartOwned(n); }
// Set B's: "Carts3" holds 1.
std::string ownerKeyB(int n) { return keys::classicCartOwned(n); }

}  // namespace

// ---- set A

void MainMenuCode::NextCartShow() {
    // The request is taken first, so a display the scene cannot show is reported once, not
    // every frame.
    NextButton = false;
    const int i = run().Cartindex;
    showOnly(MyCarts, i);
    showOnly(CartsDetails, i);
    // No part of the game writes the key named by the bare number, so only cart 0 passes here.
    const int v = store().getInt(std::to_string(i));
    if (v == i) {
        buy[v]->setActive(false);
        SelectBtn->setActive(true);
        return;
    }
    MyCarts[i]->setActive(true);
    if (i >= 1 && i <= 6) {
        const bool owned = store().getInt(ownerKeyA(i)) == i;
        SelectBtn->setActive(owned);
        buy[i]->setActive(!owned);
    }
}

void MainMenuCode::NextCart() {
    int& i = run().Cartindex;
    i = i == MyCarts.size() - 1 ? 0 : i + 1;
    stepCartA(i);
}

void MainMenuCode::PreviousCart() {
    int& i = run().Cartindex;
    i = i <= 0 ? MyCarts.size() - 1 : i - 1;
    stepCartA(i);
}

// Every step stores the cart on view, owned or not; the refresh on the next frame shows buy or
// select.
void MainMenuCode::stepCartA(int shown) {
    setAll(buy, false);
    SelectBtn->setActive(true);
    NextButton = true;
    store().setInt(keys::kCartSelect, shown);
}

void MainMenuCode::StartCartSet() {
    Spinbtn->setActive(false);
    run().Cartindex = 0;
    store().setInt(keys::kCartSelect, 0);
    NextButton = true;
    setAll(buy, false);
}

namespace {

void unlockA(MainMenuCode& menu, int cart, int price) {
    if (MainMenuCode::run().Cartindex != cart || store().getInt(keys::kTotalSP) < price) return;
    store().setInt(ownerKeyA(cart), cart);
    menu.buy[cart]->setActive(false);
    menu.SelectBtn->setActive(true);
    store().setInt(keys::kTotalSP, store().getInt(keys::kTotalSP) - price);
    menu.SCTotalText->text = std::to_string(store().getInt(keys::kTotalSP));
}

}  // namespace

void MainMenuCode::UnlockCartsNew() { unlockA(*this, 1, kCart1Price); }
void MainMenuCode::UnlockCartsNew2() { unlockA(*this, 2, kCart2Price); }

// ---- set B

GameObject& MainMenuCode::cartB(int k) const { return Carts->transform().child(k).gameObject(); }

void MainMenuCode::Next(bool next) {
    int& i = run().Cartindex;
    const int last = Carts->transform().childCount() - 1;
    if (next)
        i = i == last ? 0 : i + 1;
    else
        i = i == 0 ? last : i - 1;
    GameObject& cart = cartB(i);
    cart.transform().setPosition({next ? kForwardEntryX : kBackwardEntryX, kLineY, kLineZ});
    invokeRepeating(next ? "Next" : "Back", kSlideStep, kSlideStep);
    cart.setActive(true);
    showPriceAndStats(i);
    BackBtn->interactable = false;
    nextBtn->interactable = false;
}

// Steps 4 to 7 of a step: the price icon, the buy or select buttons, the price or the name, and
// the stat bars, which grow with the cart number.
void MainMenuCode::showPriceAndStats(int i) {
    GameObject& priceIcon = CartPriceText->transform().child(0).gameObject();
    if (!priceIcon.activeSelf()) {
        priceIcon.setActive(true);
        CartBuy->setActive(false);
        Cart1buy->setActive(false);
    }
    const int n = CartsPrice.size();
    if (store().getInt(ownerKeyB(i)) == 1) {
        SelectCart->setActive(true);
        BuyCart->setActive(false);
        CartBuy->setActive(false);
        Cart1buy->setActive(false);
        CartPriceText->text = GameTexts::shown("FREE");
    } else {
        CartBuy->setActive(false);
        Cart1buy->setActive(false);
        BuyCart->setActive(true);
        SelectCart->setActive(false);
        if (i == n - 1) {
            CartBuy->setActive(true);
            Cart1buy->setActive(false);
            SelectCart->setActive(false);
            BuyCart->setActive(false);
        } else if (i == n - 2) {
            SelectCart->setActive(false);
            BuyCart->setActive(false);
            CartBuy->setActive(false);
            Cart1buy->setActive(true);
        } else {
            CartPriceText->text = std::to_string(CartsPrice[i]);
        }
    }
    // The two deer carts go by their names, owned or not.
    if (i == n - 2) {
        CartPriceText->text = GameTexts::shown("Vixen Deer Cart");
        priceIcon.setActive(false);
    } else if (i == n - 1) {
        CartPriceText->text = GameTexts::shown("Spencer Deer Cart");
        priceIcon.setActive(false);
    }
    const float step = static_cast<float>(i + 1);
    Acccleration->setValue(step * 0.1f);
    Speed->setValue(step * 0.15f);
    Handling->setValue(step * 0.2f);
}

void MainMenuCode::ShowCartOnView() {
    const int i = run().Cartindex;
    const int carts = Carts->transform().childCount();
    if (i < 0 || i >= carts) return;
    for (int k = 0; k < carts; ++k) cartB(k).setActive(k == i);
    cartB(i).transform().setPosition({kCentreX, kLineY, kLineZ});
    showPriceAndStats(i);
}

// The check comes before the move, so the run that ends the slide still moves both carts once.
void MainMenuCode::slideStep(int leaving, float exitX, const char* method) {
    GameObject& arriving = cartB(run().Cartindex);
    GameObject& going = cartB(leaving);
    const glm::vec3 centre{kCentreX, kLineY, kLineZ};
    if (glm::distance(arriving.transform().position(), centre) < 1.0f) {
        going.setActive(false);
        BackBtn->interactable = true;
        nextBtn->interactable = true;
        cancelInvoke(method);
    }
    const float reach = kSlideSpeed * Time::deltaTime();
    arriving.transform().setPosition(moveTowards(arriving.transform().position(), centre, reach));
    going.transform().setPosition(moveTowards(going.transform().position(), {exitX, kLineY, kLineZ}, reach));
}

void MainMenuCode::Next() {
    const int i = run().Cartindex;
    slideStep(i == 0 ? Carts->transform().childCount() - 1 : i - 1, kForwardExitX, "Next");
}

void MainMenuCode::Back() {
    const int i = run().Cartindex;
    slideStep(i == Carts->transform().childCount() - 1 ? 0 : i + 1, kForwardEntryX, "Back");
}

void MainMenuCode::BuyCarts() {
    const int i = run().Cartindex;
    const int price = CartsPrice[i];
    // The player needs more coins than the price: with exactly the price nothing is bought.
    if (price >= store().getInt(keys::kTotalSP)) return;
    store().setInt(keys::kTotalSP, store().getInt(keys::kTotalSP) - price);
    SCTotalText->text = std::to_string(store().getInt(keys::kTotalSP));
    CartPriceText->text = GameTexts::shown("FREE");
    store().setInt(ownerKeyB(i), 1);
    SelectCart->setActive(true);
    BuyCart->setActive(false);
    // The deer carts are bought with their own buttons; those go too, or a second press would
    // charge again for a cart already owned.
    Cart1buy->setActive(false);
    CartBuy->setActive(false);
    CartPriceText->transform().child(0).gameObject().setActive(true);
}

void MainMenuCode::RESettCartSet() {
    Spinbtn->setActive(true);
    run().Cartindex = 0;
    const int carts = Carts->transform().childCount();
    for (int k = 0; k < carts; ++k) cartB(k).setActive(k == 2);
}

void MainMenuCode::PoPPOP1() {
    SelectCart->setActive(true);
    BuyCart->setActive(false);
    CartBuy->setActive(false);
    Cart1buy->setActive(false);
}

}  // namespace jc
