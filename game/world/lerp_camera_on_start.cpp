#include "game/world/lerp_camera_on_start.hpp"

#include <glm/gtc/quaternion.hpp>

namespace jc {

JC_NO_METHODS(LerpCameraOnStart)

void LerpCameraOnStart::Update() {
    if (!Lerp || !Target) return;
    const float f = clamp01(Speed * Time::deltaTime());
    Transform& t = transform();
    const Transform& goal = Target->transform();
    t.setPosition(lerpClamped(t.position(), goal.position(), f));
    // Component-wise, taking the nearer of the two signs of the goal so the turn is the short way.
    glm::quat from = t.rotation(), to = goal.rotation();
    if (glm::dot(from, to) < 0.0f) to = -to;
    t.setRotation(glm::normalize(from * (1.0f - f) + to * f));
}

}  // namespace jc
