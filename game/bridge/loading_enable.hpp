#pragma once
// A cover that goes away two seconds of game time after it starts.
#include "engine/engine.hpp"

namespace jc {

class loadingEnable final : public Behaviour {
    JC_COMPONENT(loadingEnable)
public:
    // Schedules "dispear" after 2 s of game time.
    void Start() override;
    // Hides the object.
    void dispear();
};

}  // namespace jc
