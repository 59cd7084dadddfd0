#include "frontend/scene/atmosphere_drawer.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace jc {
namespace {

glm::vec4 rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// White, fading out to the rim; tinted black it is a shadow, warm a pool of light, the moon's
// colour its halo. One texture, so every patch on the ground can share one draw.
const Texture& blobTexture() {
    static const Texture texture = [] {
        Texture t;
        t.name = "atmosphere_blob";
        t.pattern = "blob";
        t.colorA = Color::white();
        return t;
    }();
    return texture;
}

// A triangle whose front (clockwise from outside) faces away from the origin.
void outwardTriangle(MeshData& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f) std::swap(b, c);
    const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    for (const glm::vec3& p : {a, b, c}) {
        Vertex v;
        v.position = p;
        v.normal = glm::normalize(a + b + c);
        mesh.vertices.push_back(v);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// The main camera: the last drawn to the window with a perspective view.
const CameraView* mainView(const Frame& frame) {
    for (auto it = frame.cameras.rbegin(); it != frame.cameras.rend(); ++it)
        if (!it->target && !it->orthographic) return &*it;
    return nullptr;
}

}  // namespace

void AtmosphereDrawer::begin(GraphicsQuality quality) {
    quality_ = quality;
    sky_ = nullptr;
    snow_ = nullptr;
}

void AtmosphereDrawer::sky(const NightSky& sky) {
    if (!sky_) sky_ = &sky;
}

void AtmosphereDrawer::snow(const SnowFall& snow) {
    if (!snow_) snow_ = &snow;
}

MeshHandle AtmosphereDrawer::flakeMesh() {
    if (flake_) return flake_;
    // An octahedron a unit across: eight triangles that read as a speck from any side.
    MeshData mesh;
    const glm::vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) outwardTriangle(mesh, x * sx, y * sy, z * sz);
    flake_ = renderer_.addMesh(mesh);
    return flake_;
}

TextureHandle AtmosphereDrawer::blobHandle() {
    // Asked for once: a few hundred patches a frame would each look it up by name.
    if (!blob_) blob_ = textures_.texture(blobTexture());
    return blob_;
}

MeshHandle AtmosphereDrawer::groundQuad() {
    if (quad_) return quad_;
    // A unit square lying flat, facing up, uv 0..1 across it.
    MeshData mesh;
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (const glm::vec2& c : corners) {
        Vertex v;
        v.position = {c.x, 0.0f, c.y};
        v.uv = c + 0.5f;
        mesh.vertices.push_back(v);
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    quad_ = renderer_.addMesh(mesh);
    return quad_;
}

void AtmosphereDrawer::groundBlob(const GroundBlob& blob, const glm::mat4& world, Frame& frame) {
    if (quality_ == GraphicsQuality::Low && !blob.keptAtLow) return;
    const glm::vec3 at(world[3]);
    glm::vec3 forward(world[2].x, 0.0f, world[2].z);
    const float length = glm::length(forward);
    forward = length > 1e-4f ? forward / length : glm::vec3(0, 0, 1);
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    DrawItem& item = frame.items.emplace_back();
    item.mesh = groundQuad();
    // Just over the streets' paint, under everything standing on them.
    const glm::vec3 place{at.x, blob.groundY + 0.06f, at.z};
    item.model = glm::mat4(glm::vec4(right * blob.size.x, 0.0f), glm::vec4(0, 1, 0, 0),
                           glm::vec4(forward * blob.size.y, 0.0f), glm::vec4(place, 1.0f));
    item.material.colour = rgba(blob.color);
    item.material.texture = blobHandle();
    item.material.unlit = true;
    item.material.transparent = true;
}

void AtmosphereDrawer::finish(double time, Frame& frame) {
    const CameraView* main = mainView(frame);
    for (CameraView& view : frame.cameras)
        if (&view != main) view.layerMask &= ~kMainViewLayer;
    if (!main) return;
    if (sky_) addSky(*main, frame);
    if (snow_) addSnow(*main, time, frame);
}

void AtmosphereDrawer::addSky(const CameraView& view, Frame& frame) {
    sky::SkyLook look;
    look.seed = sky_->seed;
    look.stars = sky_->stars;
    look.moonDirection = sky_->moonDirection;
    look.moonSize = sky_->moonSize;
    look.moonColour = rgba(sky_->moonColor);
    look.starColour = rgba(sky_->starColor);
    look.horizonColour = rgba(sky_->horizonColor);
    look.zenithColour = view.background;
    if (!dome_ || !(look == domeLook_)) {
        // Made again only when the sky itself changes (another scene's sky, another background).
        const MeshData dome = sky::dome(look), halo = sky::moonHalo(look);
        if (dome_) {
            renderer_.replaceMesh(dome_, dome);
            renderer_.replaceMesh(halo_, halo);
        } else {
            dome_ = renderer_.addMesh(dome);
            halo_ = renderer_.addMesh(halo);
        }
        domeLook_ = look;
    }
    // Inside the far clip, round the eye: the sky turns with nothing but the world.
    const float radius = std::max(view.farClip * 0.85f, view.nearClip * 4.0f);
    const glm::mat4 place = glm::scale(glm::translate(glm::mat4(1.0f), view.position), glm::vec3(radius));
    DrawItem& dome = frame.items.emplace_back();
    dome.mesh = dome_;
    dome.model = place;
    dome.material.unlit = true;
    dome.material.fogFree = true;
    dome.layers = kMainViewLayer;
    DrawItem& halo = frame.items.emplace_back();
    halo.mesh = halo_;
    halo.model = place;
    halo.material.colour = {1.0f, 0.97f, 0.86f, 0.5f};
    halo.material.texture = blobHandle();
    halo.material.unlit = true;
    halo.material.fogFree = true;
    halo.material.transparent = true;
    halo.layers = kMainViewLayer;
}

void AtmosphereDrawer::addSnow(const CameraView& view, double time, Frame& frame) {
    const SnowFall& snow = *snow_;
    const glm::vec3 centre = snow.centreFor(view.position, view.rotation * glm::vec3(0, 0, 1));
    const int count = snow.flakeCount(quality_);
    const MeshHandle mesh = flakeMesh();
    const float nearest = std::max(snow.nearest, 0.0f);
    // Pixels a unit spans at a unit's distance, in the main camera's part of the window.
    const float halfFov = glm::radians(std::clamp(view.fieldOfView, 1.0f, 179.0f)) * 0.5f;
    const float pixelsAtUnit = view.viewport.w * static_cast<float>(window_.y) / (2.0f * std::tan(halfFov));
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at = snow.flakeAt(i, time, centre);
        const glm::vec3 off = at - view.position;
        const float distance2 = glm::dot(off, off);
        if (distance2 < nearest * nearest) continue;
        const float size = snow.drawnSize(std::sqrt(distance2), pixelsAtUnit);
        DrawItem& item = frame.items.emplace_back();
        item.mesh = mesh;
        item.model = glm::mat4(glm::vec4(size, 0, 0, 0), glm::vec4(0, size, 0, 0), glm::vec4(0, 0, size, 0),
                               glm::vec4(at, 1.0f));
        item.material.colour = {0.92f, 0.95f, 1.0f, 1.0f};
        item.material.unlit = true;
        item.layers = kMainViewLayer;
    }
}

}  // namespace jc
