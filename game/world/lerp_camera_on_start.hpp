#pragma once
// Eases an object (the menu's camera) towards a target pose: each frame, while Lerp is on and a
// target is set, position and rotation move the fraction Speed × frame time of the way.
#include "engine/engine.hpp"

namespace jc {

class LerpCameraOnStart final : public Behaviour {
    JC_COMPONENT(LerpCameraOnStart)
public:
    Ref<GameObject> Target;  // the pose to approach
    float Speed = 2.0f;
    bool Lerp = true;

    void Update() override;
};

}  // namespace jc
