#include "game/world/arrow_rotation.hpp"

#include "game/world/point_collection.hpp"

namespace jc {

JC_NO_METHODS(ArrowRotation)

void ArrowRotation::Update() {
    if (GameObject* target = PointCollection::ArrowRotationTarget.get())
        transform().lookAt(target->transform().position());
}

}  // namespace jc
