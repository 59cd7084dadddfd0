#pragma once
// A soft round patch on the ground at its object, stretched along the object's heading: dark, it
// is the shadow under a cart, a car or a walking figure; warm and faint, the pool a lantern or a
// street lamp throws on the snow. What a low-poly town shows of shadow and lamp light, for a
// quad's cost. At Low quality only the patches `keptAtLow` are drawn (the player's own cart's).
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/graphics/render_list.hpp"

#include <glm/vec2.hpp>

namespace jc {

class GroundBlob final : public Drawable {
    JC_COMPONENT(GroundBlob)
public:
    GroundBlob() : Drawable(DrawableKind::GroundBlob) {}
    glm::vec2 size{2.4f, 4.4f};              // across the object's local X and along its Z
    float groundY = 0.0f;                    // the ground's height in the world
    Color color = Color::rgb(0, 0, 0, 128);  // at the middle; its alpha is the strength
    bool keptAtLow = false;
};

}  // namespace jc
