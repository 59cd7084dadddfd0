#include "engine/physics/physics_world.hpp"

namespace jc {

void PhysicsWorld::step(float) { (void)engine_; }

} // namespace jc
