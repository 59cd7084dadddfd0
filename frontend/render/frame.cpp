/*
 * Builds a camera's view matrix from its pose and its projection from the lens settings, limiting
 * extreme settings before they reach glm.
 */
#include "frontend/render/frame.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace jc {

glm::mat4 CameraView::viewMatrix() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(pose);
}

glm::mat4 CameraView::projectionMatrix(float aspect) const {
    aspect = std::max(aspect, 1e-4f);
    const float nearZ = std::max(nearClip, 1e-3f);
    // Both projections divide by far minus near, so a far plane at or before the near one is
    // pushed past it.
    const float farZ = std::max(farClip, nearZ + 1e-3f);
    if (orthographic) {
        const float h = std::max(orthographicSize, 1e-3f);
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearZ, farZ);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect, nearZ, farZ);
}

}  // namespace jc
