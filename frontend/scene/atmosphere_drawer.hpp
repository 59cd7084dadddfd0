#pragma once
// The night's atmosphere, added to a frame beside the scene's own renderers: the sky with its
// stars and moon and the falling snow round the main camera (the last perspective camera that
// draws to the window; no other camera sees them), and the patches on the ground: shadows
// under cars, carts and figures, pools of lamp light. Its meshes and textures are made once; a
// steady frame allocates nothing.
#include "engine/graphics/graphics_quality.hpp"
#include "engine/graphics/ground_blob.hpp"
#include "engine/graphics/night_sky.hpp"
#include "engine/graphics/snow_fall.hpp"
#include "frontend/gl/renderer.hpp"
#include "frontend/render/frame.hpp"
#include "frontend/render/sky_mesh.hpp"
#include "frontend/scene/texture_library.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace jc {

class AtmosphereDrawer {
public:
    // The layer only the main camera draws.
    static constexpr uint32_t kMainViewLayer = 1U << 30;

    AtmosphereDrawer(Renderer& renderer, TextureLibrary& textures) : renderer_(renderer), textures_(textures) {}

    // The window's size in pixels (until told, 1280x720): the snow is sized so that every flake
    // shows on a small screen too.
    void sizeWindow(glm::ivec2 size) { window_ = size; }
    // A new frame at this quality: forgets the last frame's sky and snow.
    void begin(GraphicsQuality quality);
    // Met on the scene walk: the first sky and the first snow are the ones drawn.
    void sky(const NightSky& sky);
    void snow(const SnowFall& snow);
    // A patch on the ground at its object, whose world matrix is `world`.
    void groundBlob(const GroundBlob& blob, const glm::mat4& world, Frame& frame);
    // Once the frame's cameras are known: the sky and the snow round the main camera, at game
    // time `time`, and the other cameras told not to draw them.
    void finish(double time, Frame& frame);

private:
    MeshHandle flakeMesh();
    MeshHandle groundQuad();
    TextureHandle blobHandle();
    void addSky(const CameraView& view, Frame& frame);
    void addSnow(const CameraView& view, double time, Frame& frame);

    Renderer& renderer_;
    TextureLibrary& textures_;
    GraphicsQuality quality_ = GraphicsQuality::High;
    glm::ivec2 window_{1280, 720};
    const NightSky* sky_ = nullptr;
    const SnowFall* snow_ = nullptr;
    MeshHandle flake_ = 0;
    MeshHandle quad_ = 0;
    MeshHandle dome_ = 0;
    MeshHandle halo_ = 0;
    TextureHandle blob_ = 0;
    sky::SkyLook domeLook_;
};

}  // namespace jc
