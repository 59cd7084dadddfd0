/*
 * Reads and writes the ghost flag kept as an extension of the current engine.
 */
#include "game/level/ghost_switch.hpp"

#include "engine/engine.hpp"

namespace jc {

bool GhostSwitch::isOn() { return Engine::current().extension<GhostSwitch>().on; }

void GhostSwitch::set(bool on) { Engine::current().extension<GhostSwitch>().on = on; }

}  // namespace jc
