/*
 * Works out snow from the component's fields and the arguments alone, keeping no state per flake
 * between calls. centreFor() gives the centre of the block, and flakeAt() wraps each flake's drift
 * into the block round such a centre. flakeCount() and drawnSize() settle how many flakes there
 * are and how large each is drawn.
 */
#include "engine/graphics/snow_fall.hpp"
#include "engine/core/random.hpp"

#include "engine/graphics/ground_blob.hpp"
#include "engine/graphics/night_sky.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace jc {

JC_NO_METHODS(SnowFall)
JC_NO_METHODS(NightSky)
JC_NO_METHODS(GroundBlob)

namespace {

// Four numbers in [0, 1) from a seed and a flake's number.
struct Draw {
    double a, b, c, d;
};
Draw drawFor(std::uint32_t seed, int index) {
    std::uint32_t h = mixBits(seed * 0x9e3779b9U ^ static_cast<std::uint32_t>(index) * 0x85ebca6bU);
    double out[4];
    for (double& v : out) {
        h = mixBits(h + 0x632be5abU);
        // The top 24 bits over 2^24, so the result never reaches 1.
        v = static_cast<double>(h >> 8) / 16777216.0;
    }
    return {out[0], out[1], out[2], out[3]};
}

// x taken into [lo, lo + size).
double wrap(double x, double lo, double size) {
    if (size <= 0.0) return lo;
    // fmod keeps the sign of x - lo: with lo -22 and size 44, x = -30 gives -8, then 36, and lands
    // at 14.
    const double r = std::fmod(x - lo, size);
    return lo + (r < 0.0 ? r + size : r);
}

}  // namespace

int SnowFall::flakeCount(GraphicsQuality quality) const {
    const int all = std::max(flakes, 0);
    if (quality == GraphicsQuality::High) return all;
    return static_cast<int>(std::lround(static_cast<float>(all) * std::clamp(lowShare, 0.0f, 1.0f)));
}

glm::vec3 SnowFall::flakeAt(int index, double time, const glm::vec3& centre) const {
    const Draw r = drawFor(seed, index);
    // Heavier flakes fall faster; each swings on its own beat.
    const double speed = fallSpeed * (0.7 + 0.6 * r.d);
    const double swing = sway * std::sin(time * (0.8 + r.d) + r.a * 6.2831853);
    const double x = r.a * box.x + wind.x * time + swing;
    const double y = r.b * box.y - speed * time;
    const double z = r.c * box.z + wind.y * time + swing * 0.5;
    // Drift is in world coordinates and only the wrap follows the centre, so moving the camera
    // does not drag flakes along.
    return {static_cast<float>(wrap(x, centre.x - box.x * 0.5, box.x)),
            static_cast<float>(wrap(y, centre.y - box.y * 0.5, box.y)),
            static_cast<float>(wrap(z, centre.z - box.z * 0.5, box.z))};
}

float SnowFall::drawnSize(float distance, float pixelsAtUnit) const {
    const float own = std::max(flakeSize, 0.0f);
    if (pixelsAtUnit <= 0.0f) return own;
    // At distance 40 with 500 pixels a unit, 2.5 pixels need 0.2 units, which beats a flakeSize of
    // 0.1.
    return std::max(own, std::max(minPixels, 0.0f) * std::max(distance, 0.0f) / pixelsAtUnit);
}

glm::vec3 SnowFall::centreFor(const glm::vec3& position, const glm::vec3& forward) const {
    glm::vec3 flat{forward.x, 0.0f, forward.z};
    const float length = glm::length(flat);
    // A vertical forward has no heading to normalise, so +Z stands in.
    flat = length > 1e-4f ? flat / length : glm::vec3(0.0f, 0.0f, 1.0f);
    return position + flat * ahead + glm::vec3(0.0f, lift, 0.0f);
}

}  // namespace jc
