#pragma once
// Plays the menu on its own for `--autoplay` runs: on each page it taps the button a player
// would to reach the next open delivery level (Play, the garage's select button, the delivery
// mode, the next-level button), one tap a second, and waits on the loading panel. It taps the
// real buttons, so a locked or hidden one is not pressed and the run shows what a player gets.
#include "engine/engine.hpp"

namespace jc {

class MenuAutoPlayer final : public Behaviour {
    JC_COMPONENT(MenuAutoPlayer)
public:
    struct Step {
        Ref<GameObject> page;  // the page shown
        Ref<Button> button;    // the button tapped there
    };
    Array<Step> Steps;   // in the order the pages come
    float pause = 1.0f;  // game seconds between taps

    void Update() override;

private:
    double lastTap_ = 0;
};

}  // namespace jc
