/*
 * Hides its own object through a single named call timed from Start.
 */
#include "game/bridge/loading_enable.hpp"

namespace jc {

JC_METHODS(loadingEnable, JC_METHOD(loadingEnable, dispear))

void loadingEnable::Start() { invoke("dispear", 2.0f); }

void loadingEnable::dispear() { gameObject().setActive(false); }

}  // namespace jc
