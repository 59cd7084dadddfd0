/*
 * Works out each piece's place afresh from the seed, its index and the elapsed time, so no piece
 * carries state and the frame rate does not alter its path. OnEnable restarts the clock and places
 * the pieces at once, before a later Update moves them. When the time is up the object switches
 * itself off, and enabling it again replays the same paths.
 */
#include "game/world/confetti.hpp"

#include <cmath>

namespace jc {

JC_NO_METHODS(Confetti)

namespace {

// Mixes seed, piece and draw number into a fraction from 0 up to but not including 1; the 24 bits
// kept fit a float exactly.
float unitDraw(std::uint32_t seed, int index, std::uint32_t which) {
    std::uint32_t x = seed * 0x9e3779b9U ^ static_cast<std::uint32_t>(index) * 0x85ebca6bU ^ which * 0xc2b2ae35U;
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / 16777216.0f;
}

}  // namespace

void Confetti::OnEnable() {
    startedAt_ = Time::time();
    Update();
}

glm::vec3 Confetti::offsetAt(int index, float t) const {
    const float around = 6.2831853f * unitDraw(seed, index, 1);
    const float out = 2.0f + 3.0f * unitDraw(seed, index, 2);
    const float up = 4.5f + 3.5f * unitDraw(seed, index, 3);
    // Paper flutters: past the top of its flight a piece falls at a third of the pull.
    const float top = up / gravity;
    // The two branches meet at the top: with up 4.5 and gravity 9, top is 0.5 s and both give a
    // height of 1.125.
    const float y =
        t < top ? up * t - 0.5f * gravity * t * t : up * top * 0.5f - 0.5f * gravity * 0.35f * (t - top) * (t - top);
    return {std::sin(around) * out * t, y, std::cos(around) * out * t};
}

void Confetti::Update() {
    const float t = static_cast<float>(Time::time() - startedAt_);
    if (t >= seconds) {
        gameObject().setActive(false);
        return;
    }
    for (int i = 0; i < Pieces.size(); ++i) {
        Transform& piece = Pieces[i]->transform();
        piece.localPosition = offsetAt(i, t);
        const float spin = 360.0f * (1.0f + unitDraw(seed, i, 4)) * t;
        piece.setLocalEulerAngles({spin, spin * 0.7f, spin * 0.4f});
    }
}

}  // namespace jc
