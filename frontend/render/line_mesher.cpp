/*
 * Turns a polyline into a strip of quads by placing two vertices at each point, half a width to
 * either side of the line and across the direction to the eye. The points are first filtered into
 * a per-thread buffer, then vertices and indices are appended to whatever the output mesh already
 * holds.
 */
#include "frontend/render/line_mesher.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <vector>

namespace jc {
namespace {

glm::u8vec4 toBytes(const glm::vec4& colour) { return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A direction across `tangent` that stays in view from `eye`; falls back to the previous one
// (or any perpendicular) when the line points straight at the eye.
glm::vec3 sideways(const glm::vec3& tangent, const glm::vec3& toEye, const glm::vec3& previous) {
    // The cross product shrinks to nothing as the line turns toward the eye, hence the length test
    // before normalizing.
    glm::vec3 side = glm::cross(tangent, toEye);
    if (glm::length(side) > 1e-5f) return glm::normalize(side);
    // The caller starts with a zero vector, so this length test tells whether an earlier point has
    // set a direction.
    if (glm::length(previous) > 0.5f) return previous;
    side = glm::cross(tangent, glm::vec3(0, 1, 0));
    if (glm::length(side) < 1e-5f) side = glm::cross(tangent, glm::vec3(1, 0, 0));
    return glm::normalize(side);
}

}  // namespace

void LineMesher::append(const LineItem& line, const glm::vec3& eye, MeshData& out) {
    // Kept from call to call, as lines are meshed every frame.
    thread_local std::vector<glm::vec3> points;
    points.clear();
    for (const glm::vec3& p : line.points)
        if (points.empty() || glm::length(p - points.back()) > 1e-5f) points.push_back(p);
    if (points.size() < 2 || !(line.width > 0.0f)) return;

    const float half = line.width * 0.5f;
    const glm::u8vec4 colour = toBytes(line.colour);
    // Indices must count from the vertices already in the mesh.
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    glm::vec3 side(0.0f);
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& before = points[i == 0 ? 0 : i - 1];
        const glm::vec3& after = points[i + 1 < points.size() ? i + 1 : i];
        const glm::vec3 tangent = glm::normalize(after - before);
        glm::vec3 toEye = eye - points[i];
        if (glm::length(toEye) < 1e-5f) toEye = glm::vec3(0, 1, 0);
        side = sideways(tangent, glm::normalize(toEye), side);
        const glm::vec3 normal = glm::normalize(toEye);
        const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        out.vertices.push_back(Vertex{points[i] - side * half, normal, {u, 0.0f}, colour});
        out.vertices.push_back(Vertex{points[i] + side * half, normal, {u, 1.0f}, colour});
    }
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        // a and b are the two edges at point i, c and d those at the next point.
        const uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
        out.indices.insert(out.indices.end(), {a, b, d, a, d, c});
    }
}

}  // namespace jc
