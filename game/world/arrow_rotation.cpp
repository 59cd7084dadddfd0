/*
 * Each frame turns the arrow first, then scales it by its distance from the camera; with no camera
 * found it shows at full size.
 */
#include "game/world/arrow_rotation.hpp"

#include "game/world/point_collection.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace jc {

JC_NO_METHODS(ArrowRotation)

float ArrowRotation::sizeAt(float distance) const {
    // With equal or reversed limits the ramp would divide by zero or run backwards, so the size
    // steps at fullFrom.
    if (fullFrom <= goneWithin) return distance >= fullFrom ? 1.0f : 0.0f;
    const float t = std::clamp((distance - goneWithin) / (fullFrom - goneWithin), 0.0f, 1.0f);
    // Eases both ends of the ramp: with the default limits, 9 units gives t = 0.25 and a share of
    // 0.156.
    return t * t * (3.0f - 2.0f * t);
}

void ArrowRotation::Update() {
    Transform& t = transform();
    if (GameObject* target = PointCollection::ArrowRotationTarget.get()) t.lookAt(target->transform().position());
    if (size_ == glm::vec3(0.0f)) size_ = t.localScale;
    if (!camera_) camera_ = GameObject::findWithTag("MainCamera");
    const GameObject* camera = camera_.get();
    const float share = camera ? sizeAt(glm::distance(camera->transform().position(), t.position())) : 1.0f;
    t.localScale = size_ * share;
    // Only the mesh goes off, not the object, so Update keeps running and can bring the arrow
    // back.
    if (auto* mesh = getComponent<MeshRenderer>()) mesh->setEnabled(share > 0.0f);
}

}  // namespace jc
