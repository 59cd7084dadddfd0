#pragma once
// The lock on a garage tab: shown while the tab's cart is not owned (its key "NCart" does not
// hold N), so a bought cart's tab opens the moment it is paid for. Cart 0 never shows one.
#include "engine/engine.hpp"

namespace jc {

class CartLockMark final : public Behaviour {
    JC_COMPONENT(CartLockMark)
public:
    int cart = 0;
    Ref<GameObject> Lock;

    void LateUpdate() override;
};

}  // namespace jc
