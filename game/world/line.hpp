#pragma once
// A drawn line between two objects (the reins from the sleigh to the reindeer): each frame its
// two points follow the objects; with an end missing the line keeps its last points.
#include "engine/engine.hpp"

namespace jc {

class Line final : public Behaviour {
    JC_COMPONENT(Line)
public:
    Ref<GameObject> gameObject1, gameObject2;
    Ref<LineRenderer> line;

    void Update() override;
};

}  // namespace jc
