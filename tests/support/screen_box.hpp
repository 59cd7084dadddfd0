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

}  // namespace jc::test
