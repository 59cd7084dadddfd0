/*
 * Aims afresh from the target's current position each frame; without a target the rotation is left
 * alone.
 */
#include "game/world/camera_target.hpp"

namespace jc {

JC_NO_METHODS(CameraTarget)

void CameraTarget::LateUpdate() {
    if (!m_TargetOffset) return;
    transform().lookAt(m_TargetOffset->transform().position());
}

}  // namespace jc
