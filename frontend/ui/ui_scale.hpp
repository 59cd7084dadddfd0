#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace jc {

// The UI is laid out for a 1280×720 screen; on another size everything scales by one factor
// between the width ratio and the height ratio (geometric mean at match 0.5), so it neither
// overflows a narrow screen nor shrinks on a wide one.
inline float uiScaleFactor(glm::ivec2 drawable, glm::vec2 reference = {1280.0f, 720.0f}, float match = 0.5f) {
    if (drawable.x <= 0 || drawable.y <= 0) return 1.0f;
    const float wx = std::log2(static_cast<float>(drawable.x) / reference.x);
    const float wy = std::log2(static_cast<float>(drawable.y) / reference.y);
    return std::exp2(wx + (wy - wx) * std::clamp(match, 0.0f, 1.0f));
}

}  // namespace jc
