#pragma once
// A route arrow: every frame it turns its forward axis towards the current checkpoint, with world
// up; with no checkpoint left it keeps its last orientation.
#include "engine/engine.hpp"

namespace jc {

class ArrowRotation final : public Behaviour {
    JC_COMPONENT(ArrowRotation)
public:
    void Update() override;
};

}  // namespace jc
