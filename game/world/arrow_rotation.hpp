#pragma once
// A route arrow: every frame it turns its forward axis towards the current checkpoint, with world
// up; with no checkpoint left it keeps its last orientation. Near the camera it shrinks away
// (full size from `fullFrom` units, gone within `goneWithin`), so that the chase camera passing
// under it, as the cart drives through the arch it hangs in, never has it fill the screen.
#include "engine/engine.hpp"

namespace jc {

class ArrowRotation final : public Behaviour {
    JC_COMPONENT(ArrowRotation)
public:
    float fullFrom = 18.0f;
    float goneWithin = 6.0f;

    void Update() override;
    // The share of its size an arrow shows at this distance from the camera.
    float sizeAt(float distance) const;

private:
    Ref<GameObject> camera_;  // the scene's main camera, found once
    glm::vec3 size_{0.0f};    // the arrow's own scale, taken on the first frame
};

}  // namespace jc
