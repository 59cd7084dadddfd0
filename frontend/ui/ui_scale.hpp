#pragma once

#include "platform/host/host_app.hpp"

#include <glm/vec2.hpp>

#include <algorithm>

namespace jc {

// The bottom of every screen belongs to the publisher's host: its banner and its toasts show in
// a band as tall as the banner, and the game's UI is laid out above it (backdrops still reach
// the bottom edge). Reserved in every build, so that the game's screens look the same with or
// without ads.
inline constexpr float kHostBandHeight = kBannerHeight;

// The UI is laid out for a 1280×720 screen above the host's band. On another size everything
// scales by one factor, the largest at which the whole reference screen and the band still fit:
// a wider or taller screen gains room at its edges, and nothing laid out apart at the
// reference size ever meets (a phone's wide screen keeps the reference height).
inline float uiScaleFactor(glm::ivec2 drawable, glm::vec2 reference = {1280.0f, 720.0f}) {
    if (drawable.x <= 0 || drawable.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    return std::min(static_cast<float>(drawable.x) / reference.x,
                    static_cast<float>(drawable.y) / (reference.y + kHostBandHeight));
}

}  // namespace jc
