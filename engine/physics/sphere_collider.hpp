#pragma once
// A sphere collider around `center`; its radius grows with the object's largest scale. In the
// ground plane it stops bodies as a circle.
#include "engine/physics/collider.hpp"

namespace jc {

class SphereCollider final : public Collider {
    JC_COMPONENT(SphereCollider)
public:
    ColliderSetting<float> radius{*this, 0.5f};
};

}  // namespace jc
