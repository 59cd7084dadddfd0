#pragma once
// A marker the scenes carry; it does nothing.
#include "engine/engine.hpp"

namespace jc {

class disableAds final : public Behaviour {
    JC_COMPONENT(disableAds)
public:
    void Awake() override {}
};

}  // namespace jc
