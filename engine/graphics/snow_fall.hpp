#pragma once
// Snow falling round a camera: a block of air `box` wide, high and deep, centred `ahead` units in
// front of the object (along its heading) and `lift` above it, in which `flakes` drift down.
// Each flake's place is worked out from the seed, its number and the game time alone, so the
// same frame of a replay shows the same snow; a flake leaving the block comes back in on the far
// side, so the block never runs dry however fast the cart drives. At Low quality a share of the
// flakes falls.
#include "engine/core/component.hpp"
#include "engine/graphics/graphics_quality.hpp"
#include "engine/graphics/render_list.hpp"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace jc {

class SnowFall final : public Drawable {
    JC_COMPONENT(SnowFall)
public:
    SnowFall() : Drawable(DrawableKind::Snow) {}
    std::uint32_t seed = 1;
    int flakes = 480;
    float lowShare = 0.25f;
    glm::vec3 box{44.0f, 16.0f, 44.0f};
    float ahead = 12.0f;
    float lift = 2.0f;
    float fallSpeed = 1.5f;      // units a second, the mean flake's
    glm::vec2 wind{0.5f, 0.2f};  // drift along world X and Z, units a second
    float sway = 0.4f;           // how far a flake swings from side to side
    float flakeSize = 0.1f;
    // However far a flake is and however small the screen, it is drawn at least this many
    // pixels across: a speck under two pixels is not drawn at all, and a small screen would
    // lose most of the snow.
    float minPixels = 2.5f;
    // Flakes nearer the camera than this are not drawn: they would fill the view.
    float nearest = 4.0f;

    // How many flakes fall at this quality.
    int flakeCount(GraphicsQuality quality) const;
    // Where flake `index` is at game time `time`, in the block round `centre`.
    glm::vec3 flakeAt(int index, double time, const glm::vec3& centre) const;
    // How big a flake `distance` from the eye is drawn, where one unit at a distance of one unit
    // spans `pixelsAtUnit` pixels on screen: its own size, or larger where that would span fewer
    // than `minPixels`.
    float drawnSize(float distance, float pixelsAtUnit) const;
    // The block's centre for an object at `position` heading along `forward`.
    glm::vec3 centreFor(const glm::vec3& position, const glm::vec3& forward) const;
};

}  // namespace jc
