#include "game/world/zarn_car_camera.hpp"

#include "game/state/player_settings.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace jc {

JC_NO_METHODS(ZarnCarCamera)

float ZarnCarCamera::speed() const { return glm::length(playerRigid->velocity); }

void ZarnCarCamera::Update() {
    // The player's camera distance (near, default, far) moves it in or out along the same line.
    const float scale = PlayerSettings::of(engine()).cameraDistanceScale();
    distance = 16.0f * scale;
    height = 6.0f * scale;
    if (!playerCar) return;
    Rigidbody* body = playerCar->getComponent<Rigidbody>();
    if (playerRigid.get() != body) playerRigid = body;
    if (!playerRigid) return;
    const float dt = Time::deltaTime();
    const glm::vec3 local = playerCar->transform().worldToLocal() * glm::vec4(playerRigid->velocity, 0.0f);
    tiltAngle = lerpClamped(tiltAngle, std::clamp(-local.x, -35.0f, 35.0f), 2.0f * dt);
    if (!cam) cam = gameObject().getComponent<Camera>();
    if (cam) cam->fieldOfView = lerpClamped(minimumFOV, maximumFOV, speed() * 3.0f / 150.0f);
}

void ZarnCarCamera::LateUpdate() {
    if (!playerCar || !playerRigid) return;
    const float dt = Time::deltaTime();
    Transform& t = transform();
    const glm::vec3 car = playerCar->transform().position();
    const float goal = car.y + height + lerpClamped(-1.0f, 0.0f, speed() * 3.0f / 20.0f);
    const float y = lerpClamped(t.position().y, goal, heightDamping * dt);
    const glm::vec3 angles = t.eulerAngles();
    glm::vec3 at = car - heading(angles.y) * glm::vec3(0, 0, 1) * distance;
    at.y = y;
    // A wall or a house between the cart and that spot (the cart backed up to it): the camera
    // comes in to just this side of it rather than ending up inside.
    const glm::vec3 over = car + glm::vec3(0.0f, kLookFrom, 0.0f);
    if (const auto hit = engine().physics().firstStaticHit(over, at)) {
        const float length = glm::distance(over, at);
        const float keep = length > 0.0f ? std::max(0.0f, *hit - kWallGap / length) : 0.0f;
        at = over + (at - over) * keep;
    }
    t.setPosition(at);
    t.setEulerAngles({angles.x, angles.y, std::clamp(tiltAngle, -10.0f, 10.0f)});
}

}  // namespace jc
