#include "engine/physics/box_collider.hpp"

namespace jc {

JC_NO_METHODS(BoxCollider)

}  // namespace jc
