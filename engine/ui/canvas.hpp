#pragma once
// The root of a UI tree, drawn over the 3D view. Higher sorting orders draw on top.
#include "engine/core/component.hpp"

#include <glm/vec2.hpp>

namespace jc {

class Canvas final : public Behaviour {
    JC_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1280, 720};
};

}  // namespace jc
