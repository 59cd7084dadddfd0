/*
 * Each enabling shows the revealed objects and times a Finish that hides this object alone,
 * leaving them on.
 */
#include "game/world/effect_burst.hpp"

namespace jc {

JC_METHODS(EffectBurst, JC_METHOD(EffectBurst, Finish))

void EffectBurst::OnEnable() {
    for (auto& shown : reveal) shown->setActive(true);
    invoke("Finish", seconds);
}

void EffectBurst::Finish() { gameObject().setActive(false); }

}  // namespace jc
