#include "frontend/render/sky_mesh.hpp"
#include "engine/core/random.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace jc::sky {
namespace {

glm::u8vec4 bytes(const glm::vec4& c) { return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Two unit vectors across `dir`.
void across(const glm::vec3& dir, glm::vec3& u, glm::vec3& v) {
    const glm::vec3 up = std::fabs(dir.y) < 0.95f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(up, dir));
    v = glm::cross(dir, u);
}

// A triangle seen from the origin: its front (clockwise, as the renderer takes it) faces inward.
void inwardTriangle(MeshData& mesh, const Vertex& a, const Vertex& b, const Vertex& c) {
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    const bool flip = glm::dot(facing, a.position + b.position + c.position) > 0.0f;
    mesh.vertices.push_back(a);
    mesh.vertices.push_back(flip ? c : b);
    mesh.vertices.push_back(flip ? b : c);
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

Vertex vertexAt(const glm::vec3& p, glm::u8vec4 colour, glm::vec2 uv = glm::vec2(0.0f)) {
    Vertex v;
    v.position = p;
    v.normal = -glm::normalize(p);
    v.uv = uv;
    v.colour = colour;
    return v;
}

// A flat disc of `segments` sides across `dir`, at distance `at` from the centre.
void disc(MeshData& mesh, const glm::vec3& dir, float at, float radius, glm::u8vec4 colour, int segments) {
    glm::vec3 u, v;
    across(dir, u, v);
    const glm::vec3 centre = dir * at;
    for (int s = 0; s < segments; ++s) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
        inwardTriangle(mesh, vertexAt(centre, colour),
                       vertexAt(centre + (u * std::cos(a0) + v * std::sin(a0)) * radius, colour),
                       vertexAt(centre + (u * std::cos(a1) + v * std::sin(a1)) * radius, colour));
    }
}

// The haze: a ring of quads from just under the horizon to `top` of elevation, its colour
// running from the horizon's up to the zenith's.
void haze(MeshData& mesh, const SkyLook& look) {
    constexpr int kSegments = 24;
    const float rows[] = {-0.08f, 0.06f, 0.2f, 0.42f};
    const float shares[] = {0.0f, 0.0f, 0.55f, 1.0f};  // how far toward the zenith's colour
    for (int r = 0; r + 1 < 4; ++r) {
        const glm::u8vec4 low = bytes(glm::mix(look.horizonColour, look.zenithColour, shares[r]));
        const glm::u8vec4 high = bytes(glm::mix(look.horizonColour, look.zenithColour, shares[r + 1]));
        for (int s = 0; s < kSegments; ++s) {
            const float a0 = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / kSegments;
            const auto at = [](float azimuth, float elevation) {
                return glm::vec3(std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
                                 std::cos(azimuth) * std::cos(elevation));
            };
            const Vertex p00 = vertexAt(at(a0, rows[r]), low), p10 = vertexAt(at(a1, rows[r]), low);
            const Vertex p01 = vertexAt(at(a0, rows[r + 1]), high), p11 = vertexAt(at(a1, rows[r + 1]), high);
            inwardTriangle(mesh, p00, p10, p11);
            inwardTriangle(mesh, p00, p11, p01);
        }
    }
}

}  // namespace

MeshData dome(const SkyLook& look) {
    MeshData mesh;
    haze(mesh, look);
    // Stars, dimmer toward the horizon.
    std::uint32_t h = mixBits(look.seed * 0x9e3779b9U + 1U);
    const auto next = [&h] {
        h = mixBits(h + 0x632be5abU);
        return static_cast<float>(h >> 8) / 16777216.0f;
    };
    // The chase camera sees the sky only a little above the roofs, so most stars are low.
    for (int i = 0; i < std::max(look.stars, 0); ++i) {
        const float low = next();
        const float y = std::sin(glm::radians(3.0f + 80.0f * low * low * low));
        const float azimuth = glm::two_pi<float>() * next();
        const float flat = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const glm::vec3 dir{std::sin(azimuth) * flat, y, std::cos(azimuth) * flat};
        const float size = 0.0022f + 0.0035f * next() * next();
        const float bright = (0.5f + 0.5f * next()) * std::min(1.0f, 0.6f + y * 2.0f);
        const glm::u8vec4 colour = bytes(glm::vec4(glm::vec3(look.starColour) * bright, 1.0f));
        glm::vec3 u, v;
        across(dir, u, v);
        // A small diamond: reads as a point of light at any size.
        const glm::vec3 c = dir * 0.995f;
        inwardTriangle(mesh, vertexAt(c + u * size, colour), vertexAt(c + v * size, colour),
                       vertexAt(c - u * size, colour));
        inwardTriangle(mesh, vertexAt(c + u * size, colour), vertexAt(c - u * size, colour),
                       vertexAt(c - v * size, colour));
    }
    // The moon, with a few greyer seas on its face.
    const glm::vec3 moon = glm::normalize(look.moonDirection);
    disc(mesh, moon, 0.99f, look.moonSize * 0.5f, bytes(look.moonColour), 20);
    glm::vec3 u, v;
    across(moon, u, v);
    const glm::u8vec4 sea = bytes(look.moonColour * glm::vec4(0.82f, 0.82f, 0.86f, 1.0f));
    const float r = look.moonSize * 0.5f;
    const glm::vec3 seas[] = {u * 0.3f + v * 0.25f, -u * 0.25f + v * 0.05f, u * 0.05f - v * 0.35f};
    const float sizes[] = {0.28f, 0.22f, 0.16f};
    for (int s = 0; s < 3; ++s) disc(mesh, glm::normalize(moon * 0.99f + seas[s] * r), 0.985f, r * sizes[s], sea, 10);
    return mesh;
}

MeshData moonHalo(const SkyLook& look) {
    MeshData mesh;
    const glm::vec3 moon = glm::normalize(look.moonDirection);
    glm::vec3 u, v;
    across(moon, u, v);
    const float r = look.moonSize * 2.0f;
    // In front of the moon (its colour over the moon changes nothing), its corners inside the dome.
    const glm::vec3 c = moon * 0.97f;
    const glm::u8vec4 colour = bytes(look.moonColour);
    const Vertex a = vertexAt(c - u * r - v * r, colour, {0, 0}), b = vertexAt(c + u * r - v * r, colour, {1, 0});
    const Vertex d = vertexAt(c + u * r + v * r, colour, {1, 1}), e = vertexAt(c - u * r + v * r, colour, {0, 1});
    inwardTriangle(mesh, a, b, d);
    inwardTriangle(mesh, a, d, e);
    return mesh;
}

}  // namespace jc::sky
