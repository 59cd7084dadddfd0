#pragma once
// A burst that plays once: when its object is shown it shows what it reveals (Santa in his seat,
// as he boards the cart) and hides itself `seconds` later.
//
// Hooks: OnEnable shows the revealed objects and schedules "Finish".
#include "engine/engine.hpp"

namespace jc {

class EffectBurst final : public Behaviour {
    JC_COMPONENT(EffectBurst)
public:
    float seconds = 1.2f;
    Array<Ref<GameObject>> reveal;

    void OnEnable() override;
    void Finish();  // the burst is over
};

}  // namespace jc
