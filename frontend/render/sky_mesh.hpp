#pragma once
// The night sky's meshes, on a dome of radius 1 round the origin (the renderer scales and
// places them round the camera): a band of haze low on the sky, stars, and the moon; and a
// separate quad for the moon's soft halo.
#include "frontend/render/mesh_data.hpp"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace jc::sky {

struct SkyLook {
    std::uint32_t seed = 7;
    int stars = 320;
    glm::vec3 moonDirection{0.0f, 0.5f, 1.0f};
    float moonSize = 0.07f;
    glm::vec4 moonColour{1.0f};
    glm::vec4 starColour{1.0f};
    glm::vec4 horizonColour{0.2f, 0.25f, 0.45f, 1.0f};
    // The sky's own colour above the haze (the camera's background), so the band fades into it.
    glm::vec4 zenithColour{0.1f, 0.13f, 0.25f, 1.0f};

    bool operator==(const SkyLook&) const = default;
};

// Stars, haze and moon: solid, unlit triangles facing the dome's centre.
MeshData dome(const SkyLook& look);
// A quad facing the centre, round the moon, four times its size; uv 0..1 across it.
MeshData moonHalo(const SkyLook& look);

}  // namespace jc::sky
