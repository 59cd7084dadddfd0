#pragma once
// The game's short sounds that follow what happens rather than a button: a chime for each
// checkpoint driven through, the runners scraping when the player brakes hard, and coins when
// the purse ("TotalSP") grows. Played once each through the AudioSource on the same object.
#include "engine/engine.hpp"

namespace jc {

class SoundCues final : public Behaviour {
    JC_COMPONENT(SoundCues)
public:
    float brakeSpeed = 6.0f;  // units per second the cart must be going for the brakes to scrape

    // Takes note of how things stand, so nothing sounds for the state the scene opens with.
    void Start() override;
    // Every frame: plays what changed since the frame before.
    void Update() override;

private:
    void play(std::string_view clip);

    int checkpoint_ = 0;
    bool hadTarget_ = false;
    bool braking_ = false;
    int coins_ = 0;
};

}  // namespace jc
