#pragma once
// Where a UI element lands on the 1280×720 reference screen, measured from the top-left.
#include "engine/engine.hpp"

#include <vector>

namespace jc::test {

inline Rect screenBox(const GameObject& element) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &element; g; g = g->parent()) chain.push_back(g);
    Rect r{0, 0, 1280, 720};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* rt = (*it)->getComponent<RectTransform>()) r = rt->resolve(r);
    return Rect{r.x, 720.0f - (r.y + r.height), r.width, r.height};
}

// Where it lands in a window of `size` pixels, measured from the top-left, when the UI is drawn
// `scale` pixels a unit above a band `band` units tall along the bottom.
inline Rect windowBox(const GameObject& element, glm::ivec2 size, float scale, float band) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &element; g; g = g->parent()) chain.push_back(g);
    const float w = static_cast<float>(size.x) / scale, h = static_cast<float>(size.y) / scale;
    Rect r{0, band, w, h - band};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* rt = (*it)->getComponent<RectTransform>()) r = rt->resolve(r);
    return Rect{r.x * scale, (h - (r.y + r.height)) * scale, r.width * scale, r.height * scale};
}

}  // namespace jc::test
