#pragma once
// An endlessly scrolling texture: the main texture's offset is (_Speed × game time, 0), taken
// from the clock each frame so it never drifts.
//
// Hooks: Start takes the material of the renderer on this object; Update sets the offset.
#include "engine/engine.hpp"

#include <memory>

namespace jc {

class loopbg final : public Behaviour {
    JC_COMPONENT(loopbg)
public:
    float _Speed = 0.1f;  // texture widths a second
    std::shared_ptr<Material> _ScrollMaterial;

    void Start() override;
    void Update() override;
};

}  // namespace jc
