#pragma once
// The incoming call of a mode 1 level, on the level object: six seconds after the level object
// starts the phone rings and the cart is frozen until Santa answers or rejects. A rejection, or a
// resume from pause while it rings, puts the call off; it rings again 6 s (or 4 s) later.
#include "engine/engine.hpp"

namespace jc {

class LevelPlayScript final : public Behaviour {
    JC_COMPONENT(LevelPlayScript)
public:
    Ref<GameObject> MapCamera;      // the map view while waiting for the call
    Ref<GameObject> LevelComplete;  // shown while the phone rings, and after the answer

    // Schedules the first ring 6 s of game time after the level object's first frame.
    void Start() override;
    // Makes the phone ring, unless a ring is up or the call was answered.
    void SetCallPanelActive();
    // The answer: the cart is released, the call panel hidden and the clock started.
    void Receive();
    // The rejection: the cart is released and the phone rings again 6 s later.
    void Busy();
    // Puts a ringing call off when the game resumes from pause; it rings again 4 s later.
    void RiceveOnResume();
    // Hides the level controller's loading panel (for a control or an animation to call).
    void SetActiveNextLevel();

    bool ringing() const { return isCalPanel; }

private:
    bool isCalPanel = false;
};

}  // namespace jc
