/*
 * Counts panel openings across all panels and passes the later ones on to the bridge.
 */
#include "game/bridge/inert_enable.hpp"

#include "game/bridge/ad_manager.hpp"

namespace jc {

JC_METHODS(InertEnable, JC_METHOD(InertEnable, iv))

void InertEnable::OnEnable() {
    ++intime;
    if (isdelay)
        invoke("iv", 0.01f);
    else
        iv();
}

void InertEnable::iv() {
    Log::info("==" + gameObject().name + "==intime==" + std::to_string(intime));
    // With startAdtime 3, openings 1 and 2 ask for nothing and the third does; with 0 the first
    // already asks.
    if (intime >= ADManager::_instance->startAdtime) ADManager::_instance->showInsert();
}

}  // namespace jc
