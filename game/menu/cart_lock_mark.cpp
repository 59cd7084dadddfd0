#include "game/menu/cart_lock_mark.hpp"

namespace jc {

JC_NO_METHODS(CartLockMark)

void CartLockMark::LateUpdate() {
    const bool owned = cart == 0 || engine().store().getInt(std::to_string(cart) + "Cart") == cart;
    if (Lock && Lock->activeSelf() == owned) Lock->setActive(!owned);
}

}  // namespace jc
