/*
 * Puts the three per-engine values back to zero, false and an empty action.
 */
#include "game/bridge/bridge_run_state.hpp"

#include "game/bridge/demo.hpp"
#include "game/bridge/guoneishow.hpp"
#include "game/bridge/inert_enable.hpp"

namespace jc {

void resetBridgeRunState() {
    InertEnable::intime = 0;
    guoneishow::hasshow = false;
    Demo::gameCentreAction = {};
}

}  // namespace jc
