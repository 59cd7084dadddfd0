#pragma once
// Runs the installed host once per frame with the real frame time, so its countdowns follow
// the clock whatever the time scale and its messages reach the bridge on the main thread. It sits
// on the bridge object, which lives for the whole run; exactly one should exist.
#include "engine/engine.hpp"

namespace jc {

class HostPump final : public Behaviour {
    JC_COMPONENT(HostPump)
public:
    // Every frame, in the update phase.
    void Update() override;
};

}  // namespace jc
