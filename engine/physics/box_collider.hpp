#pragma once
// A box collider: `size` along the object's local axes, around `center`, scaled with the object.
#include "engine/physics/collider.hpp"

namespace jc {

class BoxCollider final : public Collider {
    JC_COMPONENT(BoxCollider)
public:
    ColliderSetting<glm::vec3> size{*this, glm::vec3(1.0f)};
};

}  // namespace jc
