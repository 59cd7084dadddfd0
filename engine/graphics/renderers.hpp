#pragma once
// What the frontend draws: mesh renderers, skinned meshes, line renderers, lights, cameras.
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/rect.hpp"
#include "engine/graphics/material.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/graphics/render_list.hpp"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace jc {

// Draws a primitive (when `mesh` is null) or a built mesh with a shared material; the object's
// transform places it.
class MeshRenderer : public Drawable {
    JC_COMPONENT(MeshRenderer)
public:
    MeshRenderer() : Drawable(DrawableKind::Mesh) {}
    Primitive primitive = Primitive::Cube;
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
};

// An animated figure (Santa, the reindeer, the children). `enabled` is its drawing flag; the
// frontend poses it from the Animator on the same object, if any.
class SkinnedMeshRenderer final : public Drawable {
    JC_COMPONENT(SkinnedMeshRenderer)
public:
    SkinnedMeshRenderer() : Drawable(DrawableKind::Skinned) {}
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
};

class LineRenderer final : public Drawable {
    JC_COMPONENT(LineRenderer)
public:
    LineRenderer() : Drawable(DrawableKind::Line) {}
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.2f, endWidth = 0.2f;
    Color color = Color::white();
    std::shared_ptr<Material> material;
};

enum class LightType { Directional, Point, Spot };

class Light final : public Drawable {
    JC_COMPONENT(Light)
public:
    Light() : Drawable(DrawableKind::Light) {}
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
};

class Camera final : public Drawable {
    JC_COMPONENT(Camera)
public:
    Camera() : Drawable(DrawableKind::Camera) {}
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f, farClip = 1000.0f;
    Rect viewport{0, 0, 1, 1};  // fraction of the screen, from the bottom-left
    int depth = 0;              // higher draws later (on top)
    Color background = Color::rgb(40, 60, 90);
    bool clearDepthOnly = false;  // draws over what is there (picture-in-picture)
    bool orthographic = false;
    float orthographicSize = 5.0f;
    bool fog = true;
};

// The scene's sun and sky: one per scene, on any object.
class Environment final : public Drawable {
    JC_COMPONENT(Environment)
public:
    Environment() : Drawable(DrawableKind::Environment) {}
    glm::vec3 sunDirection{-0.4f, -1.0f, 0.3f};
    Color sunColor = Color::rgb(255, 244, 230);
    Color ambient = Color::rgb(110, 120, 150);
    Color fogColor = Color::rgb(190, 205, 225);
    float fogStart = 60.0f, fogEnd = 220.0f;
};

}  // namespace jc
