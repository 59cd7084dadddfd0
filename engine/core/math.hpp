#pragma once
// Float maths the components use, on GLM. Angles are degrees at this interface.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace jc {

// Moves `current` toward `target` by at most `maxDelta`, never overshooting.
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);
// Linear interpolation with `t` clamped to 0..1.
glm::vec3 lerpClamped(const glm::vec3& a, const glm::vec3& b, float t);
float lerpClamped(float a, float b, float t);
// Spherical interpolation with `t` clamped to 0..1, along the shorter arc.
glm::quat slerpClamped(const glm::quat& a, const glm::quat& b, float t);
// The rotation whose +Z looks along `forward`, with +Y as close to `up` as possible.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
// Euler angles applied Z, then X, then Y (degrees), and back (each in 0..360).
glm::quat eulerZXY(const glm::vec3& degrees);
glm::vec3 toEulerZXY(const glm::quat& q);
// A rotation about the vertical axis (a heading), degrees.
glm::quat heading(float degrees);
// Angle in 0..360 the shortest way from a to b, signed, -180..180.
float deltaAngle(float a, float b);
float clamp01(float v);
// The shortest text that reads back as the same float, in default decimal form: 0.5, 59.98333,
// 20 (a whole number has no decimal point).
std::string decimalText(float value);

}  // namespace jc
