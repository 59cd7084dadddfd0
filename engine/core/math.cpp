/*
 * Implements the clamped movement, interpolation, rotation and number-to-text helpers. Angles come
 * in and go out as degrees and become radians only around the GLM and trigonometric calls. The two
 * Euler functions are a pair: toEulerZXY reads its angles out of the matrix of the product
 * eulerZXY builds, so their axis order must change together.
 */
#include "engine/core/math.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jc {

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float dist = glm::length(d);
    // The zero test matters when maxDelta is negative: coincident points would otherwise divide by
    // zero below.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

glm::vec3 lerpClamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * clamp01(t); }
float lerpClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }

glm::quat slerpClamped(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, bb, clamp01(t)));
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // With forward parallel to up the cross product vanishes, so world Z stands in for up; if
    // forward lies along Z as well, the next line settles on +X.
    if (glm::dot(r, r) < 1e-10f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::dot(r, r) < 1e-10f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the object's +X, +Y, +Z in the world
    return glm::normalize(glm::quat_cast(m));
}

glm::quat eulerZXY(const glm::vec3& d) {
    const glm::quat qx = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first: Z, then X, then Y.
    return glm::normalize(qy * qx * qz);
}

static float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Keeps the result below 360 and hides rounding noise: -0.00001 wraps to about 359.99999 and
    // becomes 0.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

glm::vec3 toEulerZXY(const glm::quat& qIn) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m = Ry * Rx * Rz; element m[col][row]. Row 1, col 2 is -sin(x).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = ±90 degrees, y and z turn about the same axis and cannot be told apart, so the
    // other branch sets z to 0 and gives y the whole turn.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

glm::quat heading(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

float deltaAngle(float a, float b) {
    // From 350 to 10 the remainder is -340, which the last correction turns into 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

std::string decimalText(float value) {
    char buf[32];
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
#else
    // A C++ library without float to_chars (the browser build's): the fewest digits that read back.
    for (int digits = 1; digits <= 9; ++digits) {
        // Nine significant digits identify any finite float, so the last pass is enough.
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
#endif
}

}  // namespace jc
