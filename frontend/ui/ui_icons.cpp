/*
 * Draws white icons, button faces and a soft shadow as bitmaps by evaluating signed distance
 * functions at pixel centres. Small primitives are joined with unite and cut into one field per
 * icon, laid out on a unit square. draw finds the field by name in kIcons, scales its distance to
 * pixels and turns it into alpha. The button faces and the shadow use the same primitives but
 * measure directly in pixels. No state is kept between calls.
 */
#include "frontend/ui/ui_icons.hpp"

#include "game/state/picture_names.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace jc::icons {
namespace {

using glm::vec2;

// Signed distances in units of the icon's size, negative inside; y grows downward.
float circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
float ring(vec2 p, vec2 c, float r, float halfWidth) { return std::abs(glm::length(p - c) - r) - halfWidth; }
float segment(vec2 p, vec2 a, vec2 b, float halfWidth) {
    const vec2 ab = b - a;
    // Clamping t to the stretch between a and b gives the stroke round ends. The two points must
    // differ, since the squared length of ab is the divisor.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - halfWidth;
}
float box(vec2 p, vec2 c, vec2 half, float r = 0.0f) {
    // The core is shrunk by r and the result lowered by r, so rounding the corners leaves the
    // outer extent at `half`.
    const vec2 q = glm::abs(p - c) - half + vec2(r);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A convex polygon, its corners in either turning order.
float polygon(vec2 p, std::initializer_list<vec2> corners) {
    const vec2* v = corners.begin();
    const size_t n = corners.size();
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const vec2 a = v[i], b = v[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the area tells the turning order, so the normals below point outward either way.
    // The triangle in playIcon sums to -0.3456, turn is -1, and its left edge, running down the
    // screen, gets the normal (-1, 0).
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    float inside = -1e9f;
    for (size_t i = 0; i < n; ++i) {
        const vec2 a = v[i], b = v[(i + 1) % n];
        const vec2 edge = glm::normalize(b - a);
        const vec2 outward = turn * vec2(edge.y, -edge.x);
        // A point is inside a convex shape when it is behind every edge; the largest of these
        // distances is then the nearest edge's.
        inside = std::max(inside, glm::dot(p - a, outward));
    }
    if (inside <= 0.0f) return inside;
    // Outside, the distance to an edge's endless line is too small near corners, so the distance
    // to the edges themselves is taken.
    float outside = 1e9f;
    for (size_t i = 0; i < n; ++i) outside = std::min(outside, segment(p, v[i], v[(i + 1) % n], 0.0f));
    return outside;
}
// Part of a ring: the stretch from angle `from` to `to` (radians, counted from +x toward +y,
// that is clockwise on screen), with round ends.
float arc(vec2 p, vec2 c, float r, float halfWidth, float from, float to) {
    const vec2 d = p - c;
    // atan2 gives -π to π; the loops shift it into one turn starting at `from`, so a single
    // comparison with `to` decides. For an arc from -50° to 50°, a point at -60° becomes 300° and
    // is measured to the nearer rounded end.
    float a = std::atan2(d.y, d.x);
    const float twoPi = glm::two_pi<float>();
    while (a < from) a += twoPi;
    while (a >= from + twoPi) a -= twoPi;
    if (a <= to) return std::abs(glm::length(d) - r) - halfWidth;
    const vec2 e0 = c + r * vec2(std::cos(from), std::sin(from));
    const vec2 e1 = c + r * vec2(std::cos(to), std::sin(to));
    return std::min(glm::length(p - e0), glm::length(p - e1)) - halfWidth;
}
// A point belongs to a union when either distance is negative, and to a cut when it is inside a
// and outside b. The order of calls matters in the icons: a shape united after a cut fills the
// hole again.
float unite(float a, float b) { return std::min(a, b); }
float cut(float a, float b) { return std::max(a, -b); }

float radians(float degrees) { return degrees * glm::pi<float>() / 180.0f; }

float speaker(vec2 p) {
    return unite(box(p, {0.22f, 0.5f}, {0.08f, 0.12f}, 0.02f),
                 polygon(p, {{0.24f, 0.38f}, {0.46f, 0.18f}, {0.46f, 0.82f}, {0.24f, 0.62f}}));
}
float house(vec2 p) {
    return unite(polygon(p, {{0.08f, 0.48f}, {0.5f, 0.12f}, {0.92f, 0.48f}}), box(p, {0.5f, 0.66f}, {0.32f, 0.22f}));
}
// Pointing left for `dir` 1, right for -1.
float chevron(vec2 p, float dir) {
    // For dir 1 the open ends lie at x 0.64 and the tip at 0.36; both strokes end at the tip, so
    // their round ends join.
    const float x0 = 0.5f + 0.14f * dir, x1 = 0.5f - 0.14f * dir;
    return unite(segment(p, {x0, 0.2f}, {x1, 0.5f}, 0.085f), segment(p, {x1, 0.5f}, {x0, 0.8f}, 0.085f));
}
float arrow(vec2 p, float dir) {
    // dir 1 puts the tip at 0.2, the tail at 0.8 and the barbs at 0.46; -1 mirrors them about 0.5.
    const float tip = 0.5f - 0.3f * dir, tail = 0.5f + 0.3f * dir, barb = 0.5f - 0.04f * dir;
    return unite(segment(p, {tip, 0.5f}, {tail, 0.5f}, 0.065f),
                 unite(segment(p, {tip, 0.5f}, {barb, 0.24f}, 0.065f), segment(p, {tip, 0.5f}, {barb, 0.76f}, 0.065f)));
}

// The distance field of each icon.
float pauseIcon(vec2 p) {
    return unite(box(p, {0.34f, 0.5f}, {0.1f, 0.3f}, 0.04f), box(p, {0.66f, 0.5f}, {0.1f, 0.3f}, 0.04f));
}
// Lowering the distance by 0.03 grows the triangle by that much and rounds its corners.
float playIcon(vec2 p) { return polygon(p, {{0.3f, 0.18f}, {0.3f, 0.82f}, {0.84f, 0.5f}}) - 0.03f; }
float soundIcon(vec2 p) {
    const float waves = unite(arc(p, {0.44f, 0.5f}, 0.17f, 0.045f, radians(-50), radians(50)),
                              arc(p, {0.44f, 0.5f}, 0.32f, 0.045f, radians(-50), radians(50)));
    return unite(speaker(p), waves);
}
float mutedIcon(vec2 p) {
    return unite(speaker(p), unite(segment(p, {0.6f, 0.36f}, {0.86f, 0.64f}, 0.05f),
                                   segment(p, {0.6f, 0.64f}, {0.86f, 0.36f}, 0.05f)));
}
// A folded map of three panels, with a dotted route across it.
float mapIcon(vec2 p) {
    // The panels stand 0.03 apart, which draws the folds. The route is cut after all three are
    // joined, so one dot can bite into two panels.
    float d = polygon(p, {{0.1f, 0.24f}, {0.36f, 0.14f}, {0.36f, 0.78f}, {0.1f, 0.88f}});
    d = unite(d, polygon(p, {{0.39f, 0.14f}, {0.61f, 0.24f}, {0.61f, 0.88f}, {0.39f, 0.78f}}));
    d = unite(d, polygon(p, {{0.64f, 0.24f}, {0.9f, 0.14f}, {0.9f, 0.78f}, {0.64f, 0.88f}}));
    for (const vec2 dot : {vec2{0.22f, 0.66f}, vec2{0.36f, 0.56f}, vec2{0.5f, 0.5f}, vec2{0.64f, 0.42f}})
        d = cut(d, circle(p, dot, 0.035f));
    return cut(d, circle(p, {0.78f, 0.34f}, 0.06f));
}
// A broad, low shed whose whole front is a slatted door.
float garageIcon(vec2 p) {
    float d = unite(polygon(p, {{0.04f, 0.44f}, {0.5f, 0.2f}, {0.96f, 0.44f}}), box(p, {0.5f, 0.64f}, {0.4f, 0.22f}));
    // The opening reaches y 0.87, just past the wall's foot at 0.86, so no sill is left. The slats
    // come after it, 0.056 high with gaps of 0.044.
    d = cut(d, box(p, {0.5f, 0.7f}, {0.3f, 0.17f}));
    for (const float y : {0.6f, 0.7f, 0.8f}) d = unite(d, box(p, {0.5f, y}, {0.3f, 0.028f}));
    return d;
}
// A house with a chimney and a door.
float homeIcon(vec2 p) {
    const float d = unite(house(p), box(p, {0.72f, 0.24f}, {0.06f, 0.12f}));
    return cut(d, box(p, {0.5f, 0.76f}, {0.08f, 0.13f}, 0.02f));
}
float spinIcon(vec2 p) {
    const vec2 c{0.5f, 0.54f};
    float d = unite(ring(p, c, 0.34f, 0.05f), circle(p, c, 0.08f));
    // Four full diameters, 45° apart, make eight spokes.
    for (int i = 0; i < 4; ++i) {
        const float a = radians(45.0f * static_cast<float>(i));
        const vec2 r = 0.32f * vec2(std::cos(a), std::sin(a));
        d = unite(d, segment(p, c - r, c + r, 0.03f));
    }
    return unite(d, polygon(p, {{0.4f, 0.04f}, {0.6f, 0.04f}, {0.5f, 0.2f}}));
}
float shareIcon(vec2 p) {
    const vec2 a{0.72f, 0.22f}, b{0.28f, 0.5f}, c{0.72f, 0.78f};
    float d = unite(circle(p, a, 0.12f), unite(circle(p, b, 0.12f), circle(p, c, 0.12f)));
    return unite(d, unite(segment(p, a, b, 0.04f), segment(p, b, c, 0.04f)));
}
float giftIcon(vec2 p) {
    float d = unite(box(p, {0.5f, 0.66f}, {0.32f, 0.24f}, 0.02f), box(p, {0.5f, 0.36f}, {0.38f, 0.08f}, 0.02f));
    d = cut(d, box(p, {0.5f, 0.46f}, {0.5f, 0.018f}));
    d = cut(d, box(p, {0.4f, 0.62f}, {0.018f, 0.5f}));
    d = cut(d, box(p, {0.6f, 0.62f}, {0.018f, 0.5f}));
    // The bows are added last because the two upright cuts, which start at y 0.12, would slice
    // through them.
    return unite(d, unite(ring(p, {0.38f, 0.18f}, 0.08f, 0.035f), ring(p, {0.62f, 0.18f}, 0.08f, 0.035f)));
}
float videoIcon(vec2 p) {
    return unite(box(p, {0.4f, 0.5f}, {0.3f, 0.22f}, 0.06f),
                 polygon(p, {{0.68f, 0.5f}, {0.94f, 0.28f}, {0.94f, 0.72f}}));
}
float backIcon(vec2 p) { return arrow(p, 1.0f); }
float nextIcon(vec2 p) { return arrow(p, -1.0f); }
float leftIcon(vec2 p) { return chevron(p, 1.0f); }
float rightIcon(vec2 p) { return chevron(p, -1.0f); }
// A circle of arrow that comes back to its start, the head at the top.
float restartIcon(vec2 p) {
    const vec2 c{0.5f, 0.54f};
    const float d = arc(p, c, 0.3f, 0.06f, radians(-60), radians(230));
    // `end` is the arc's -60° end, about (0.65, 0.28), where the head sits over the round cap. The
    // 70° left open run from there back to 230°.
    const vec2 end = c + 0.3f * vec2(std::cos(radians(-60)), std::sin(radians(-60)));
    return unite(d, polygon(p, {end + vec2(-0.17f, -0.07f), end + vec2(0.13f, -0.13f), end + vec2(0.05f, 0.17f)}));
}
float closeIcon(vec2 p) {
    return unite(segment(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.08f), segment(p, {0.22f, 0.78f}, {0.78f, 0.22f}, 0.08f));
}
// A handset: ear and mouth pieces joined by a curved grip.
float phoneIcon(vec2 p) {
    const vec2 c{0.66f, 0.34f};
    float d = arc(p, c, 0.42f, 0.075f, radians(100), radians(170));
    d = unite(d, box(p, {0.28f, 0.3f}, {0.1f, 0.13f}, 0.06f));
    return unite(d, box(p, {0.7f, 0.73f}, {0.13f, 0.1f}, 0.06f));
}
// The rings a ringing phone sends out, thinner further out.
float rippleIcon(vec2 p) { return unite(ring(p, {0.5f, 0.5f}, 0.33f, 0.04f), ring(p, {0.5f, 0.5f}, 0.45f, 0.028f)); }
// A door frame, open on its right, with an arrow leaving through it.
float exitIcon(vec2 p) {
    float d = cut(box(p, {0.36f, 0.5f}, {0.24f, 0.36f}, 0.03f), box(p, {0.38f, 0.5f}, {0.16f, 0.28f}));
    d = cut(d, box(p, {0.58f, 0.5f}, {0.06f, 0.12f}));
    // The arrow is united after the cuts, which would otherwise take away part of its shaft.
    d = unite(d, segment(p, {0.44f, 0.5f}, {0.86f, 0.5f}, 0.05f));
    return unite(
        d, unite(segment(p, {0.86f, 0.5f}, {0.72f, 0.36f}, 0.05f), segment(p, {0.86f, 0.5f}, {0.72f, 0.64f}, 0.05f)));
}
// A figure in mid-stride.
float walkIcon(vec2 p) {
    float d = circle(p, {0.56f, 0.14f}, 0.1f);
    d = unite(d, segment(p, {0.53f, 0.3f}, {0.47f, 0.56f}, 0.07f));
    d = unite(
        d, unite(segment(p, {0.52f, 0.34f}, {0.68f, 0.5f}, 0.05f), segment(p, {0.52f, 0.34f}, {0.34f, 0.46f}, 0.05f)));
    return unite(d, unite(segment(p, {0.47f, 0.56f}, {0.64f, 0.88f}, 0.055f),
                          segment(p, {0.47f, 0.56f}, {0.3f, 0.86f}, 0.055f)));
}

using Field = float (*)(vec2 p);

struct Icon {
    std::string_view name;
    Field field;
};

// Ties each name to its field; a new icon needs a function above and a row here.
constexpr Icon kIcons[] = {
    {pictures::kPause, pauseIcon},     {pictures::kPlay, playIcon},   {pictures::kSound, soundIcon},
    {pictures::kMuted, mutedIcon},     {pictures::kMap, mapIcon},     {pictures::kGarage, garageIcon},
    {pictures::kHome, homeIcon},       {pictures::kSpin, spinIcon},   {pictures::kShare, shareIcon},
    {pictures::kGift, giftIcon},       {pictures::kVideo, videoIcon}, {pictures::kBack, backIcon},
    {pictures::kNext, nextIcon},       {pictures::kLeft, leftIcon},   {pictures::kRight, rightIcon},
    {pictures::kRestart, restartIcon}, {pictures::kClose, closeIcon}, {pictures::kPhone, phoneIcon},
    {pictures::kRipple, rippleIcon},   {pictures::kExit, exitIcon},   {pictures::kWalk, walkIcon},
};

// The icon's distance field, or null for a name that is no icon.
Field fieldOf(std::string_view name) {
    for (const Icon& icon : kIcons)
        if (icon.name == name) return icon.field;
    return nullptr;
}

glm::u8vec4 white(float coverage) {
    // Clamped before the conversion, since the result must fit a byte. The colour stays white even
    // at zero alpha, so filtered edges do not darken.
    return {255, 255, 255, static_cast<uint8_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f))};
}

}  // namespace

Bitmap draw(std::string_view name, int size) {
    size = std::max(size, 1);
    const float s = static_cast<float>(size);
    const Field field = fieldOf(name);
    if (!field) return {};
    Bitmap image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const vec2 p((static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s);
            // The field is in units of the icon, so multiplying by s gives pixels. An edge through
            // the pixel's centre gives alpha 128, and half a pixel or more to either side gives
            // 255 or 0.
            image.set(x, y, white(0.5f - field(p) * s));
        }
    return image;
}

namespace {

// A face lit from above: brightness along the height (1 at the top, falling to 0.8), and a bright
// rim just inside the upper edge.
Bitmap litFace(int size, float (*distance)(vec2 p, float size, float radius), float radius) {
    size = std::max(size, 1);
    const float s = static_cast<float>(size);
    Bitmap image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = distance(p, s, radius);
            const float v = p.y / s;
            // On the rim at v 0.4 the base of 0.92 gains 0.05 and becomes 0.97. In the bottom row
            // of a 64-pixel face, 0.80 falls to 0.72, a level of 184.
            float light = 1.0f - 0.2f * v;
            // The rim: the outer two pixels of the upper half, brighter toward the top.
            if (d > -2.5f && v < 0.5f) light = std::min(1.0f, light + 0.25f * (1.0f - v * 2.0f));
            // The lower edge a touch darker, as if it curved away from the light.
            if (d > -2.5f && v > 0.5f) light *= 0.9f;
            const auto level = static_cast<uint8_t>(std::lround(std::clamp(light, 0.0f, 1.0f) * 255.0f));
            image.set(x, y, {level, level, level, white(0.5f - d).a});
        }
    return image;
}

float roundedBoxDistance(vec2 p, float size, float radius) {
    // The box fills the whole bitmap, so the face has no transparent margin beyond its corners.
    const vec2 half(size * 0.5f);
    return box(p, half, half, radius);
}
float discDistance(vec2 p, float size, float) { return circle(p, vec2(size * 0.5f), size * 0.5f); }

}  // namespace

Bitmap buttonFace(int size, int radius) { return litFace(size, roundedBoxDistance, static_cast<float>(radius)); }

Bitmap roundButtonFace(int size) { return litFace(size, discDistance, 0.0f); }

Bitmap softShadow(int size, int radius, int blur) {
    size = std::max(size, 1);
    const float s = static_cast<float>(size), b = static_cast<float>(std::max(blur, 1));
    // Inset by the blur on every side, so the fade runs out at the bitmap's border; size must
    // exceed twice the blur for the box to have any extent.
    const vec2 half(s * 0.5f - b);
    Bitmap image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Full half the blur inside the box's edge, nothing the whole blur outside it.
            const float d = box(p, vec2(s * 0.5f), half, static_cast<float>(radius));
            // At the box's edge t is 2/3, which the curve below turns into 0.74, or alpha 189. The
            // curve is flat at both ends, so the fade shows no crease.
            const float t = std::clamp((b - d) / (1.5f * b), 0.0f, 1.0f);
            const float alpha = t * t * (3.0f - 2.0f * t);
            image.set(x, y, {0, 0, 0, static_cast<uint8_t>(std::lround(alpha * 255.0f))});
        }
    return image;
}

}  // namespace jc::icons
