/*
 * Computes images from their arguments alone, so equal arguments give equal pixels. Sizes are
 * first raised to at least one, because later steps divide by them. Shapes on a transparent ground
 * measure how far a pixel's centre lies inside an edge, turn that into a coverage in pixels, and
 * pass it to withAlpha, which clamps it and scales the colour's alpha. The flat patterns pick a
 * colour straight from the pixel's position or a hash of it.
 */
#include "frontend/render/texture_generator.hpp"
#include "engine/core/random.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace jc::texgen {
namespace {

glm::u8vec4 mix(glm::u8vec4 a, glm::u8vec4 b, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    // The cast to bytes truncates, so the added half rounds to nearest: halfway from 0 to 255 is
    // 127.5, stored as 128.
    return glm::u8vec4(glm::vec4(a) + (glm::vec4(b) - glm::vec4(a)) * t + 0.5f);
}

glm::u8vec4 withAlpha(glm::u8vec4 c, float coverage) {
    return {c.r, c.g, c.b,
            static_cast<uint8_t>(std::lround(static_cast<float>(c.a) * glm::clamp(coverage, 0.0f, 1.0f)))};
}

// Signed distance from p to a rounded box of half-size h and corner radius r.
float roundedBoxDistance(glm::vec2 p, glm::vec2 h, float r) {
    // abs folds the four corners into one, and q is measured from the centre of that corner's arc.
    // With h 10 by 10 and r 4, the point (10, 0) gives q (4, -6) and distance 0; the box's centre
    // gives -10.
    const glm::vec2 q = glm::abs(p) - h + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

int atLeastOne(int v) { return v > 0 ? v : 1; }

}  // namespace

Bitmap solid(int size, glm::u8vec4 colour) { return Bitmap(atLeastOne(size), atLeastOne(size), colour); }

Bitmap checker(int size, int cells, glm::u8vec4 a, glm::u8vec4 b) {
    size = atLeastOne(size);
    cells = atLeastOne(cells);
    Bitmap img(size, size);
    // Multiplying before dividing spreads the remainder when cells doesn't divide size: 4 cells
    // over 10 pixels come out 3, 2, 3 and 2 wide.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.set(x, y, ((x * cells / size + y * cells / size) % 2) ? b : a);
    return img;
}

Bitmap stripes(int size, int count, glm::u8vec4 a, glm::u8vec4 b, bool diagonal) {
    size = atLeastOne(size);
    count = atLeastOne(count);
    Bitmap img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The wrap at size lets the slanted bands meet when the image is tiled.
            const int u = diagonal ? (x + y) % size : x;
            img.set(x, y, ((u * count * 2 / size) % 2) ? b : a);
        }
    return img;
}

Bitmap arrowSign(int width, int height, glm::u8vec4 ground, glm::u8vec4 arrow) {
    width = atLeastOne(width);
    height = atLeastOne(height);
    Bitmap img(width, height, ground);
    // Two chevrons per width; each is a ">" of thickness 0.18 of the height.
    const float thickness = 0.18f;
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const float dv = std::abs(v - 0.5f);
        if (dv > 0.38f) continue;
        for (int x = 0; x < width; ++x) {
            const float u = std::fmod((static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f, 1.0f);
            // The front edge falls back by dv away from mid-height, which bends the band into a
            // point: it covers u 0.34 to 0.7 at the middle, and 0.04 to 0.4 where dv is 0.3.
            const float tip = 0.7f - dv;
            const float edge = std::min(tip - u, u - (tip - thickness * 2.0f));
            // One unit of u is half the width, so this turns edge into pixels; the blend reaches
            // the full arrow colour one pixel inside.
            if (edge > 0.0f) img.set(x, y, mix(ground, arrow, edge * static_cast<float>(width) * 0.5f));
        }
    }
    return img;
}

Bitmap snow(int size, uint32_t seed) {
    size = atLeastOne(size);
    Bitmap img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t h =
                mixBits(static_cast<uint32_t>(x) * 73856093U ^ static_cast<uint32_t>(y) * 19349663U ^ seed);
            const float n = static_cast<float>(h & 0xffU) / 255.0f;
            glm::u8vec4 c = mix({236, 242, 250, 255}, {250, 252, 255, 255}, n);
            // Tests six bits above the eight that chose the shade, so speckles don't follow it;
            // one in 64 of their values passes.
            if ((h >> 8 & 0x3fU) == 0) c = {200, 215, 240, 255};
            img.set(x, y, c);
        }
    return img;
}

Bitmap roadMarkings(int size) {
    size = atLeastOne(size);
    Bitmap img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t h = mixBits(static_cast<uint32_t>(x * 31 + y * 17 * size));
            const uint8_t g = static_cast<uint8_t>(70 + (h & 0x0fU));
            glm::u8vec4 c{g, g, static_cast<uint8_t>(g + 4), 255};
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            const bool edge = std::abs(u - 0.06f) < 0.015f || std::abs(u - 0.94f) < 0.015f;
            // Dashes of 0.28 and gaps of 0.22 repeat every half image, so the rhythm carries on
            // when tiled along v.
            const bool centre = std::abs(u - 0.5f) < 0.012f && std::fmod(v, 0.5f) < 0.28f;
            if (edge) c = {235, 235, 235, 255};
            if (centre) c = {245, 200, 40, 255};
            img.set(x, y, c);
        }
    return img;
}

Bitmap roundedRect(int width, int height, int radius, glm::u8vec4 fill, int border, glm::u8vec4 borderColour) {
    width = atLeastOne(width);
    height = atLeastOne(height);
    Bitmap img(width, height);
    const glm::vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    const float r = std::min(static_cast<float>(radius), std::min(half.x, half.y));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f - half.x, static_cast<float>(y) + 0.5f - half.y);
            const float d = roundedBoxDistance(p, half, r);
            // A pixel centred on the outline is half covered, and one half a pixel inside is full.
            const float coverage = 0.5f - d;
            const bool inBorder = border > 0 && d > -static_cast<float>(border);
            // With border 2, a d of -1.75 gives a blend of 0.75, and from -1.5 outwards the border
            // colour is full.
            const glm::u8vec4 c = inBorder ? mix(fill, borderColour, d + static_cast<float>(border) + 0.5f) : fill;
            img.set(x, y, withAlpha(c, coverage));
        }
    return img;
}

Bitmap disc(int size, glm::u8vec4 colour) { return roundedRect(size, size, atLeastOne(size) / 2, colour); }

Bitmap softDisc(int size, glm::u8vec4 colour) {
    size = atLeastOne(size);
    Bitmap img(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
            // Works on the squared distance, so no root is needed; squaring the result flattens
            // the fade at the rim. Halfway out the coverage is 0.75 squared, about 0.56.
            const float fall = std::max(0.0f, 1.0f - glm::dot(p, p) / (c * c));
            img.set(x, y, withAlpha(colour, fall * fall));
        }
    return img;
}

Bitmap star(int size, glm::u8vec4 colour) {
    size = atLeastOne(size);
    Bitmap img(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    const float outer = c * 0.95f, inner = outer * 0.45f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Image rows grow downwards, so y is flipped; with x given first to atan2, angle 0
            // then points straight up, at a tip.
            const glm::vec2 p(static_cast<float>(x) + 0.5f - c, c - static_cast<float>(y) - 0.5f);
            const float angle = std::atan2(p.x, p.y);
            const float sector = glm::two_pi<float>() / 5.0f;
            // Folds all five points onto one half-sector. The added full turn keeps fmod's
            // argument positive, since its result takes that sign: 72 degrees gives 0, a tip, and
            // 36 gives 36, a notch.
            const float a = std::abs(std::fmod(angle + glm::two_pi<float>() + sector * 0.5f, sector) - sector * 0.5f);
            // Radius at this angle of the straight edge from a tip (angle 0) to a notch (half a sector).
            const float half = sector * 0.5f;
            // Comes to outer when a is 0 and to inner when a is half.
            const float edgeRadius =
                outer * inner * std::sin(half) / (outer * std::sin(a) + inner * std::sin(half - a));
            const float coverage = edgeRadius - glm::length(p) + 0.5f;
            img.set(x, y, withAlpha(colour, coverage));
        }
    return img;
}

Bitmap coin(int size) {
    size = atLeastOne(size);
    Bitmap img(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = glm::length(glm::vec2(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c));
            glm::u8vec4 colour = mix({255, 214, 60, 255}, {230, 160, 20, 255}, (static_cast<float>(y) / c) * 0.5f);
            if (std::abs(d - c * 0.68f) < c * 0.06f) colour = {200, 130, 10, 255};
            if (d > c * 0.88f) colour = {215, 145, 15, 255};
            // Coverage reaches zero at distance c, so the soft edge stays inside the bitmap.
            img.set(x, y, withAlpha(colour, c - d));
        }
    return img;
}

namespace {
// Distance from p to the segment a..b.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping to the ends gives strokes round caps. a and b must differ, or this divides zero by
    // zero.
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}
}  // namespace

Bitmap padlock(int size, glm::u8vec4 colour) {
    size = atLeastOne(size);
    Bitmap img(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // In units of the size, y growing downwards.
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s);
            // Parts join by taking the larger coverage; the keyhole comes last and takes the
            // smaller, or a later part would fill it in.
            float coverage = 0.0f;
            // The body: a rounded box in the lower part.
            const glm::vec2 q = glm::abs(p - glm::vec2(0.5f, 0.68f)) - glm::vec2(0.30f, 0.22f) + glm::vec2(0.05f);
            // The same distance as roundedBoxDistance, in shares of the size; multiplying by s
            // below turns it into pixels.
            const float body = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - 0.05f;
            coverage = std::max(coverage, -body * s + 0.5f);
            // The shackle: a half ring over the body.
            const glm::vec2 r = p - glm::vec2(0.5f, 0.42f);
            if (r.y <= 0.0f)
                coverage = std::max(coverage, 0.06f * s - std::abs(glm::length(r) - 0.18f) * s + 0.5f);
            else if (r.y < 0.06f)
                coverage = std::max(coverage, 0.06f * s - (std::abs(std::abs(r.x) - 0.18f)) * s + 0.5f);
            // The keyhole, cut out.
            const float hole = glm::length(p - glm::vec2(0.5f, 0.64f)) - 0.06f;
            const float slot = std::max(std::abs(p.x - 0.5f) - 0.025f, std::abs(p.y - 0.73f) - 0.07f);
            const float cut = std::min(hole, slot);
            coverage = std::min(coverage, cut * s + 0.5f);
            img.set(x, y, withAlpha(colour, coverage));
        }
    return img;
}

Bitmap tick(int size, glm::u8vec4 colour) {
    size = atLeastOne(size);
    Bitmap img(size, size);
    const float s = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s);
            const float d = std::min(segmentDistance(p, {0.15f, 0.55f}, {0.40f, 0.80f}),
                                     segmentDistance(p, {0.40f, 0.80f}, {0.88f, 0.22f}));
            // 0.09 is half the stroke's width, so at size 100 the tick is 18 pixels thick.
            img.set(x, y, withAlpha(colour, (0.09f - d) * s + 0.5f));
        }
    return img;
}

}  // namespace jc::texgen
