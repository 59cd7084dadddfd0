/*
 * Turns its object off through a named timed call, which needs the bridge to exist.
 */
#include "game/bridge/adgg_type.hpp"

#include "game/bridge/ad_manager.hpp"

namespace jc {

JC_METHODS(ADGGType, JC_METHOD(ADGGType, iv))

void ADGGType::OnEnable() { invoke("iv", 0.01f); }

void ADGGType::iv() {
    if (ADManager::_instance->ggtype == 0) gameObject().setActive(false);
}

}  // namespace jc
