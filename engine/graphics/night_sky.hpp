#pragma once
// The sky of Christmas Eve over a scene: stars scattered over the dome by `seed` and the moon
// with its halo. The frontend draws it round the main camera, past the fog, so it keeps to its
// place in the sky however far the camera drives and however it turns; map cameras do not see it.
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/graphics/render_list.hpp"

#include <glm/vec3.hpp>

#include <cstdint>

namespace jc {

class NightSky final : public Drawable {
    JC_COMPONENT(NightSky)
public:
    NightSky() : Drawable(DrawableKind::Sky) {}
    std::uint32_t seed = 7;
    int stars = 360;
    // Toward the moon from the viewer; the moon's width is this share of the sky's radius.
    // Low over the roofs, where the chase camera sees it.
    glm::vec3 moonDirection{-0.55f, 0.15f, 0.82f};
    float moonSize = 0.06f;
    Color moonColor = Color::rgb(255, 246, 214);
    Color starColor = Color::rgb(235, 240, 255);
    // The light low on the sky, where the town's glow meets it.
    Color horizonColor = Color::rgb(58, 70, 118);
};

}  // namespace jc
