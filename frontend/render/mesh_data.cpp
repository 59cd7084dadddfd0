/*
 * Culling bounds of a mesh: the middle of its axis-aligned box, then the farthest vertex from that
 * point.
 */
#include "frontend/render/mesh_data.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace jc {

glm::vec3 MeshData::boundsCentre() const {
    // An empty mesh gives the origin, and so radius 0; front() below needs a vertex.
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 lo = vertices.front().position;
    glm::vec3 hi = lo;
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return (lo + hi) * 0.5f;
}

float MeshData::boundsRadius() const {
    const glm::vec3 centre = boundsCentre();
    float radius = 0.0f;
    for (const Vertex& v : vertices) radius = glm::max(radius, glm::length(v.position - centre));
    return radius;
}

}  // namespace jc
