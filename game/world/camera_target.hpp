#pragma once
// Keeps an object turned towards a target, with world up, after all per-frame updates.
#include "engine/engine.hpp"

namespace jc {

class CameraTarget final : public Behaviour {
    JC_COMPONENT(CameraTarget)
public:
    Ref<GameObject> m_TargetOffset;  // the point to face

    void LateUpdate() override;
};

}  // namespace jc
