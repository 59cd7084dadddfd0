#pragma once
// On buttons and panels that only make sense with ads: each time the object is activated it
// checks, a moment later, whether ads are off, and hides itself if so.
#include "engine/engine.hpp"

namespace jc {

class ADGGType final : public Behaviour {
    JC_COMPONENT(ADGGType)
public:
    // Every activation: schedules "iv" after 0.01 s of game time.
    void OnEnable() override;
    // Hides the object when the bridge's ad mode is 0.
    void iv();
};

}  // namespace jc
