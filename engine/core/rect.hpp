#pragma once
// A rectangle in canvas units or screen fractions, y growing upward from the bottom-left: a UI
// element's rectangle, a camera's viewport.
#include <glm/vec2.hpp>

namespace jc {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // y grows upward, from the bottom-left
    bool contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace jc
