#pragma once
// The level's speedometer: how fast the player's cart goes, in km/h (a unit of the town is a
// metre), as a whole number under the clock. The label is written only when the figure changes.
#include "engine/engine.hpp"

namespace jc {

class Speedometer final : public Behaviour {
    JC_COMPONENT(Speedometer)
public:
    Ref<Text> Label;

    void Update() override;
    // The figure shown for a speed in units per second, either way.
    static int kmh(float unitsPerSecond);

private:
    int shown_ = -1;
};

}  // namespace jc
