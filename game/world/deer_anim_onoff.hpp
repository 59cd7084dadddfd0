#pragma once
// A reindeer figure's switch between its idle and running animations. Every reindeer follows
// one flag, WalkAnim, that the carts raise when a gear change completes (forward or reverse);
// nothing lowers it, so once any cart has shifted, every reindeer runs until the game quits.
//
// Hooks: Awake puts the flag's raiser on the carts' gear-change hook; Start takes the Animator
// of its own object, sets "run" off and "idle" on, and creates the saved key "TYPE" (1) when it
// is missing; Update sets "run" to WalkAnim and "idle" to the opposite.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

namespace jc {

class DeerAnimONOFF final : public Behaviour {
    JC_COMPONENT(DeerAnimONOFF)
public:
    static inline PerEngine<bool> WalkAnim;  // every reindeer runs; false when the game starts

    Ref<Animator> anim;  // the controller on this object, found at Start
    Ref<GameObject> Dust;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Stops the run for this frame and hides the dust (an animation event's target).
    void animationidile();

    // Raises WalkAnim after each completed gear change of any cart.
    static void listenToGearChanges();
};

}  // namespace jc
