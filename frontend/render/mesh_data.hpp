#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace jc {

// One vertex as the GPU sees it; colour is per vertex so a merged model keeps its parts' paint.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 colour{255, 255, 255, 255};
};

// Triangles in game coordinates (Y up, +Z forward, +X right). For a front face
// cross(b - a, c - a) points out of the surface; in this left-handed frame such a triangle looks
// clockwise from outside, so the renderer takes clockwise as the front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Centre and radius of a sphere holding every vertex, for culling.
    glm::vec3 boundsCentre() const;
    float boundsRadius() const;
};

}  // namespace jc
