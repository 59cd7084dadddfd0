#pragma once

#include "engine/engine.hpp"
#include "frontend/gl/render_target.hpp"
#include "frontend/render/frame.hpp"
#include "frontend/scene/atmosphere_drawer.hpp"
#include "frontend/scene/mesh_library.hpp"
#include "frontend/scene/texture_library.hpp"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace jc {

// Reads the engine's render list into a Frame each frame: mesh renderers (and skinned figures
// whose drawing flag is on), line renderers, lights, cameras and the scene's sun and fog. A
// camera a RawImage shows draws into a picture of its own instead of the window.
class SceneDrawer {
public:
    SceneDrawer(Renderer& renderer, MeshLibrary& meshes, TextureLibrary& textures)
        : renderer_(renderer), meshes_(meshes), textures_(textures), atmosphere_(renderer, textures) {}

    // Fills `frame` from the active and the persistent scene; `time` drives the walk cycle of
    // animated figures.
    void collect(Engine& engine, float time, Frame& frame);
    // The window's size in pixels, before each collect: the snow's flakes are sized by it.
    void sizeWindow(glm::ivec2 size) { atmosphere_.sizeWindow(size); }
    // Sets the size in pixels of the picture a camera draws into (its RawImage's on screen);
    // until told, a picture is 512×512.
    void sizePicture(const Camera& camera, glm::ivec2 size);
    // The picture of a camera to show this frame (the one it drew the frame before, once there
    // is one), or null.
    const RenderTarget* picture(const Camera& camera) const;
    // A camera's picture is drawn again at most this often in real time (it rests in the
    // frames between, showing its last): the town map's marker moves smoothly at that rate,
    // and at 60 frames a second the map costs half as much.
    static constexpr double kPictureInterval = 1.0 / 30.0;

private:
    // Pictures taking turns: the camera draws into one while the UI shows another. The driver
    // is still finishing one frame while the next is built, so the UI shows a picture drawn two
    // frames back once there is one: showing the one drawn the frame before (or this frame)
    // would make the UI wait for the whole of that frame to finish before it can add a single
    // quad. Drawn every frame, three take turns; every other frame (a resting map), two.
    struct Picture {
        std::shared_ptr<Life> life;
        std::array<std::unique_ptr<RenderTarget>, 3> targets;
        std::array<uint64_t, 3> drawnOn{};  // the frame each was last drawn in
        int drawing = 0;                    // the one the camera draws (or, switched off or resting, last drew)
        int showing = 0;                    // the one the UI shows this frame
        bool drawsNow = false;
        double drawnAt = -1.0e9;  // real time of the last drawing
        glm::ivec2 size{512, 512};
        const RenderTarget* shown() const { return targets[showing].get(); }
        // The newest picture drawn before `frame`, one two frames old or older where there is one.
        int finishedBy(uint64_t frame) const;
        // The one to draw into in `frame`: neither shown nor drawn the frame before (so that it
        // is finished by the time it is shown); a new one when the others are taken.
        int freeIn(uint64_t frame) const;
    };
    struct FoundCamera {
        const Camera* camera;
        CameraView view;
    };
    // The world matrix of a drawable's object. Siblings come one after another on the render
    // list, so the last parent's world matrix is kept and reused for the next.
    glm::mat4 worldOf(const GameObject& object);
    // The steps of collect: the frame emptied (keeping its storage), everything drawable gathered,
    // the pictures' turns taken, and the cameras that draw this frame put in their order.
    void beginFrame(Engine& engine, Frame& frame);
    void gather(Engine& engine, float time, Frame& frame);
    void turnPictures(double now);
    void orderCameras(Engine& engine, Frame& frame);
    void addMesh(const MeshRenderer& renderer, Frame& frame);
    void addSkinned(const SkinnedMeshRenderer& renderer, float time, Frame& frame);
    void addLine(const LineRenderer& line, const glm::mat4& world, Frame& frame);
    void addLight(const Light& light, const glm::mat4& world, Frame& frame);
    void useEnvironment(const Environment& environment, Frame& frame);
    void addCamera(const Camera& camera, const glm::mat4& world);
    DrawMaterial drawMaterial(const Material* material);
    bool drawsThisFrame(const Camera* camera) const;

    Renderer& renderer_;
    MeshLibrary& meshes_;
    TextureLibrary& textures_;
    AtmosphereDrawer atmosphere_;
    std::unordered_map<const Camera*, Picture> pictures_;
    // This frame's cameras, and those that active RawImages show.
    std::vector<FoundCamera> cameras_;
    std::vector<const Camera*> shown_;
    const GameObject* lastParent_ = nullptr;  // during collect: see worldOf
    glm::mat4 lastParentWorld_{1.0f};
    size_t linesUsed_ = 0;  // the frame's lines filled this frame
    uint64_t frames_ = 0;   // frames collected, counting this one
};

}  // namespace jc
