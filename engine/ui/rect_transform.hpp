#pragma once
// Layout of a UI element inside its parent's rectangle, in canvas units (a 1280×720 reference
// canvas, scaled to the window by the frontend). Anchors are fractions of the parent rectangle;
// the element's rectangle is the anchored area grown by sizeDelta and moved by anchoredPosition,
// around the pivot. With both anchors at one point, sizeDelta is simply the size.
#include "engine/core/component.hpp"
#include "engine/core/rect.hpp"

#include <glm/vec2.hpp>

namespace jc {

class RectTransform final : public Component {
    JC_COMPONENT(RectTransform)
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    // Fills the parent rectangle completely.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    // Places a fixed-size box at an anchor point of the parent, offset by `pos`.
    void place(glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
        anchorMin = anchorMax = pivot = anchor;
        anchoredPosition = pos;
        sizeDelta = size;
    }
    // This element's rectangle given its parent's.
    Rect resolve(const Rect& parent) const;
};

}  // namespace jc
