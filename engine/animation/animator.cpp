#include "engine/animation/animator.hpp"

namespace jc {

JC_NO_METHODS(Animator)

}  // namespace jc
