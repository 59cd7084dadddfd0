/*
 * Hides the button at Start unless the bridge is in domestic mode, and forwards clicks to the
 * bridge.
 */
#include "game/bridge/yszc_scripte.hpp"

#include "game/bridge/ad_manager.hpp"

namespace jc {

JC_METHODS(YszcScripte, JC_METHOD(YszcScripte, clickMore))

void YszcScripte::Start() {
    if (!ADManager::_instance->isGuoNei) gameObject().setActive(false);
}

void YszcScripte::clickMore() { ADManager::_instance->yizc(); }

}  // namespace jc
