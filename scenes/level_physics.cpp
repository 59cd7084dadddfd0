#include "scenes/level_physics.hpp"

namespace jc::scenes {

void equipCart(GameObject&) {}

void equipCheckpoint(GameObject&) {}

} // namespace jc::scenes
