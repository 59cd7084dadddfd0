/*
 * Hides the button if one of three bridge flags rules it out, read once at Start, and forwards
 * clicks to the bridge.
 */
#include "game/bridge/more_script.hpp"

#include "game/bridge/ad_manager.hpp"

namespace jc {

JC_METHODS(MoreScript, JC_METHOD(MoreScript, clickMore))

void MoreScript::Start() {
    const ADManager& bridge = *ADManager::_instance;
    if (!bridge.isGuoNei || !bridge.hasMore || bridge.isApplication) gameObject().setActive(false);
}

void MoreScript::clickMore() { ADManager::_instance->more(); }

}  // namespace jc
