#include "engine/physics/sphere_collider.hpp"

namespace jc {

JC_NO_METHODS(SphereCollider)

}  // namespace jc
