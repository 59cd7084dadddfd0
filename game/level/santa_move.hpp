#pragma once
// Opens a mode 2 level: Santa walks from where he stands to his cart; within 2 units of it the
// effect shows, 1 s later his figure is no longer drawn and in the same frame Santa shows in
// the cart's seat (never two Santas at once), and 2 s later the in-level controls
// show, the level controller starts the clock and the route guidance (RecieveCall2), and the
// object carrying this component is switched off.
//
// Hooks: Start (just before the first frame) starts "SantaWalk", repeating every 0.02 s;
// "PanelOff1" and "PanelOff" are delayed calls.
#include "engine/engine.hpp"

namespace jc {

class SantaMove final : public Behaviour {
    JC_COMPONENT(SantaMove)
public:
    static constexpr float kReach = 2.0f;

    Ref<Animator> Santa;            // Santa's walking figure; its object walks
    Ref<GameObject> Deja;           // the figure whose skinned mesh stops drawing at the cart
    Ref<GameObject> GamePlayPanel;  // the in-level controls
    Ref<GameObject> EffectPanel;    // shown when Santa reaches the cart
    Array<Ref<GameObject>> Carts;   // the carts, by "CartNo"
    Array<Ref<GameObject>> Seated;  // Santa in each cart's seat, by "CartNo"

    void Start() override;
    void SantaWalk();  // one step of the walk
    void PanelOff1();  // the figure is hidden and Santa sits in the cart
    void PanelOff();   // the drive begins
};

}  // namespace jc
