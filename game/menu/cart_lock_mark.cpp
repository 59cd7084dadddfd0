/*
 * Compares the stored ownership with the lock's state in LateUpdate, switching it only on a
 * mismatch.
 */
#include "game/menu/cart_lock_mark.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

JC_NO_METHODS(CartLockMark)

void CartLockMark::LateUpdate() {
    const bool owned = cart == 0 || engine().store().getInt(keys::cartOwned(cart)) == cart;
    if (Lock && Lock->activeSelf() == owned) Lock->setActive(!owned);
}

}  // namespace jc
