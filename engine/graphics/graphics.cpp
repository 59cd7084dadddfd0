/*
 * Applies JC_NO_METHODS to six drawable component types and holds nothing else.
 */
#include "engine/graphics/graphics.hpp"

namespace jc {

JC_NO_METHODS(MeshRenderer)
JC_NO_METHODS(SkinnedMeshRenderer)
JC_NO_METHODS(LineRenderer)
JC_NO_METHODS(Light)
JC_NO_METHODS(Camera)
JC_NO_METHODS(Environment)

}  // namespace jc
