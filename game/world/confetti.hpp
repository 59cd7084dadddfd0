#pragma once
// A burst of confetti from where its object stands: each piece flies out and up on its own
// path, spinning, and falls back under gravity. The paths come from the seed and the piece's
// number and the place from the game time since the burst began, so a replay shows the same
// burst. The pieces are the object's children; the burst hides itself after `seconds`.
//
// Hooks: OnEnable starts the burst; Update places the pieces.
#include "engine/engine.hpp"

#include <cstdint>

namespace jc {

class Confetti final : public Behaviour {
    JC_COMPONENT(Confetti)
public:
    std::uint32_t seed = 1;
    float seconds = 1.8f;
    float gravity = 9.0f;
    Array<Ref<GameObject>> Pieces;

    void OnEnable() override;
    void Update() override;
    // Where piece `index` is, from the burst's origin, `t` seconds into the burst.
    glm::vec3 offsetAt(int index, float t) const;

private:
    double startedAt_ = 0.0;
};

}  // namespace jc
