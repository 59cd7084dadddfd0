/*
 * Paints the icon by asking for the colour at many points of the unit square and averaging them
 * into pixels. The colour function layers its shapes from back to front, each overwriting what
 * lies beneath, so the order of its tests is the drawing order. Nothing depends on the pixel size
 * until the sampling loop, which lets one drawing serve each density in the size list.
 */
#include "frontend/render/launcher_icon.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace jc {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int kSamples = 4;  // a side, per pixel: 16 samples smooth the edges

vec4 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Clamping to the box shrunk by the radius finds the nearest point of that inner box. With the
// icon's own values, (0.03, 0.03) clamps to (0.22, 0.22), about 0.27 away and over the 0.2 radius,
// so it is cut off the corner.
bool inRoundedBox(vec2 p, vec2 lo, vec2 hi, float radius) {
    const vec2 c = glm::clamp(p, lo + radius, hi - radius);
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && glm::distance(p, c) <= radius;
}

bool inEllipse(vec2 p, vec2 centre, vec2 radii) {
    const vec2 d = (p - centre) / radii;
    return glm::dot(d, d) <= 1.0f;
}

// The colour at a point of the unit square (y down), or nothing (alpha 0) outside the icon.
vec4 colourAt(vec2 p) {
    if (!inRoundedBox(p, {0.02f, 0.02f}, {0.98f, 0.98f}, 0.2f)) return vec4(0.0f);
    // Night sky, lighter towards the horizon, with a few stars.
    vec4 c = glm::mix(rgb(11, 26, 46), rgb(36, 78, 128), glm::smoothstep(0.05f, 0.85f, p.y));
    const vec2 stars[] = {{0.2f, 0.18f}, {0.78f, 0.14f}, {0.86f, 0.34f}, {0.13f, 0.4f}, {0.64f, 0.08f}};
    for (vec2 s : stars)
        if (glm::distance(p, s) < 0.018f) c = rgb(255, 248, 220);
    // The snowy hill.
    if (p.y > 0.8f - 0.1f * std::sin(p.x * 3.14159f)) c = glm::mix(rgb(236, 242, 252), rgb(200, 214, 236), p.y);
    // The gift: box, lid, ribbon, bow.
    const bool box = p.x > 0.3f && p.x < 0.7f && p.y > 0.46f && p.y < 0.8f;
    const bool lid = p.x > 0.26f && p.x < 0.74f && p.y > 0.38f && p.y < 0.48f;
    if (box) c = glm::mix(rgb(226, 59, 59), rgb(176, 32, 40), (p.y - 0.46f) / 0.34f);
    // Lid and box overlap from 0.46 to 0.48, so the lid has to come second to cover the box's top
    // edge.
    if (lid) c = rgb(200, 40, 48);
    const vec4 gold = rgb(255, 205, 60);
    if ((box || lid) && std::abs(p.x - 0.5f) < 0.045f) c = gold;
    if (lid && std::abs(p.y - 0.43f) < 0.02f) c = gold;
    const bool bow = inEllipse(p, {0.41f, 0.33f}, {0.085f, 0.05f}) || inEllipse(p, {0.59f, 0.33f}, {0.085f, 0.05f});
    // The smaller ellipses are left unpainted, so the sky shows through the loops.
    if (bow && !inEllipse(p, {0.41f, 0.33f}, {0.04f, 0.02f}) && !inEllipse(p, {0.59f, 0.33f}, {0.04f, 0.02f})) c = gold;
    if (inEllipse(p, {0.5f, 0.35f}, {0.035f, 0.035f})) c = rgb(235, 180, 40);
    return c;
}

}  // namespace

std::span<const IconDensity> launcherIconSizes() {
    static constexpr IconDensity kSizes[] = {{"mipmap-mdpi", 48},
                                             {"mipmap-hdpi", 72},
                                             {"mipmap-xhdpi", 96},
                                             {"mipmap-xxhdpi", 144},
                                             {"mipmap-xxxhdpi", 192}};
    return kSizes;
}

Bitmap drawLauncherIcon(int size) {
    Bitmap out(size, size);
    // The spacing of samples in the unit square: at size 48 it is 1/192, and the half added below
    // puts each sample in the middle of its own square.
    const float step = 1.0f / static_cast<float>(size * kSamples);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Premultiplied while averaging, so the edge takes no dark fringe from the outside.
            vec4 sum(0.0f);
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const vec2 p{(static_cast<float>(x * kSamples + sx) + 0.5f) * step,
                                 (static_cast<float>(y * kSamples + sy) + 0.5f) * step};
                    const vec4 c = colourAt(p);
                    sum += vec4(glm::vec3(c) * c.a, c.a);
                }
            sum /= static_cast<float>(kSamples * kSamples);
            // Dividing by the coverage undoes the premultiplying: with 8 of 16 samples inside,
            // alpha is 0.5 and the colour returns to full strength. Uncovered pixels skip the
            // division by zero.
            const vec4 straight = sum.a > 0.0f ? vec4(glm::vec3(sum) / sum.a, sum.a) : vec4(0.0f);
            const auto byte = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            out.set(x, y, {byte(straight.r), byte(straight.g), byte(straight.b), byte(straight.a)});
        }
    return out;
}

}  // namespace jc
