/*
 * Keeps the selected cart number in an engine extension, outside the component, and shows the
 * matching model. Choose stores the number, then refreshes through OnEnable.
 */
#include "game/classic/drive_cart_look.hpp"

#include "game/classic/main_menu_code.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

JC_METHODS(DriveCartLook, JC_METHOD(DriveCartLook, Choose))

namespace {

struct Choice {
    int cart = 0;
};

Choice& choice() { return Engine::current().extension<Choice>(); }

}  // namespace

bool DriveCartLook::owned(int n) {
    const Store& store = Engine::current().store();
    // The second key must hold the cart's own number: cart 3 needs a 3.
    return n == 0 || store.getInt(keys::classicCartOwned(n)) == 1 || store.getInt(keys::cartOwned(n)) == n;
}

int DriveCartLook::chosenCart(int carts) {
    const int n = choice().cart;
    // An unowned or out-of-range number gives 0 but leaves the stored choice unchanged: with 3
    // looks, 5 gives 0.
    return n > 0 && n < carts && owned(n) ? n : 0;
}

void DriveCartLook::Choose() {
    choice().cart = MainMenuCode::run().Cartindex;
    OnEnable();
}

void DriveCartLook::OnEnable() {
    const int chosen = chosenCart(looks.size());
    for (int n = 0; n < looks.size(); ++n) looks[n]->setActive(n == chosen);
    if (brakeLight && chosen < brakeSpots.size()) brakeLight->transform().localPosition = brakeSpots[chosen];
}

}  // namespace jc
