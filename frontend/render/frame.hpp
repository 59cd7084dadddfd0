#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace jc {

// Handles into the renderer's tables; 0 is "none" (no texture means plain white).
using MeshHandle = uint32_t;
using TextureHandle = uint32_t;

class RenderTarget;

// How a surface looks. Items whose materials differ only in colour or texture offset still
// share one instanced draw; a new mesh or texture starts a new one.
struct DrawMaterial {
    glm::vec4 colour{1.0f};
    TextureHandle texture = 0;
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    // Lighting is skipped (fog still applies): signs, lamps, brake lights glow at their own colour.
    bool unlit = false;
    // Blended over what is behind even when fully opaque in colour and texture.
    bool transparent = false;
    // 0..1: the surface's own colour added over its lighting (lit windows at dusk).
    float emission = 0.0f;
    // The fog neither hides nor tints it: the stars and the moon, far past the fog's end.
    bool fogFree = false;
};

struct DrawItem {
    MeshHandle mesh = 0;
    glm::mat4 model{1.0f};
    DrawMaterial material;
    // Bit set of layers; a camera draws the items whose layers meet its mask.
    uint32_t layers = 1;
};

// A polyline drawn as a flat ribbon turned toward the camera, like a drawn route or a rope.
struct LineItem {
    std::vector<glm::vec3> points;
    float width = 0.1f;
    glm::vec4 colour{1.0f};
    uint32_t layers = 1;
};

struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
    float range = 5.0f;
};

struct SceneLighting {
    // Direction the sunlight travels (from the sun toward the ground).
    glm::vec3 sunDirection{0.3f, -1.0f, 0.45f};
    glm::vec3 sunColour{0.8f, 0.77f, 0.72f};
    glm::vec3 skyAmbient{0.36f, 0.39f, 0.46f};
    glm::vec3 groundAmbient{0.24f, 0.24f, 0.27f};
    glm::vec3 fogColour{0.8f, 0.86f, 0.94f};
    float fogStart = 60.0f;
    float fogEnd = 220.0f;
    // Each object is lit by the two nearest that reach it, of the sixteen nearest the camera.
    std::vector<PointLight> pointLights;
};

// A view into the scene. Position and rotation are the camera's world pose in game coordinates;
// it looks along its local +Z with +Y up. The viewport is a fraction of the window, origin at
// the bottom left, so a map camera can sit in a corner over the main view.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    bool clearColour = true;
    glm::vec4 background{0.55f, 0.7f, 0.9f, 1.0f};
    bool clearDepth = true;
    bool fog = true;
    uint32_t layerMask = 0xffffffffU;
    // Where the camera draws: the window when null, else this picture (its viewport then
    // covers a part of the picture).
    const RenderTarget* target = nullptr;

    // World to view: the inverse of the camera's pose.
    glm::mat4 viewMatrix() const;
    // View to clip for a viewport of the given width / height, left-handed with GL's depth range.
    glm::mat4 projectionMatrix(float aspect) const;
};

// Everything one frame shows; cameras are drawn in list order, later ones on top.
struct Frame {
    std::vector<CameraView> cameras;
    std::vector<DrawItem> items;
    std::vector<LineItem> lines;
    SceneLighting lighting;
};

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
    int culled = 0;
};

}  // namespace jc
