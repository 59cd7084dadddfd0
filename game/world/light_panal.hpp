#pragma once
// Chasing string lights: three cursors walk the lights, each flipping the light it stands on
// every 0.1 s and moving to the next (wrapping to the first). They set off 0.1, 0.5 and 0.9 s
// after the start, so they run four lights apart.
//
// Hooks: Start resets the cursors and starts the three repeating calls.
#include "engine/engine.hpp"

namespace jc {

class LightPanal final : public Behaviour {
    JC_COMPONENT(LightPanal)
public:
    Array<Ref<GameObject>> LightsChili;  // the lights, in chase order
    int lightIndex = 0, Index = 0, repeat = 0;

    void Start() override;
    void LightsActive();
    void LightsDesActive();
    void LightsActiveRapet();

private:
    void flipAndAdvance(int& cursor);
};

}  // namespace jc
