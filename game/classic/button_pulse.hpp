#pragma once
// The beat of the newest open level button in the classic level list: while the button's
// animation controller is switched on, the button swells and shrinks a little, twice a second.
#include "engine/engine.hpp"

#include <glm/vec2.hpp>

namespace jc {

class ButtonPulse final : public Behaviour {
    JC_COMPONENT(ButtonPulse)
public:
    static constexpr float kSwell = 0.08f;  // share of the size at the widest
    static constexpr float kBeatsPerSecond = 2.0f;

    void Start() override;  // keeps the button's own size
    void Update() override;

private:
    glm::vec2 size_{0.0f};
};

}  // namespace jc
