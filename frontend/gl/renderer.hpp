#pragma once

#include "frontend/gl/gpu_mesh.hpp"
#include "frontend/gl/gpu_texture.hpp"
#include "frontend/render/bitmap.hpp"
#include "frontend/render/frame.hpp"
#include "frontend/render/mesh_data.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace jc {

class ShaderProgram;

// Draws a Frame: for each camera, the visible items grouped by (mesh, texture) into instanced
// draws, then the lines, then see-through items far to near. A town of a few thousand objects
// built from a few dozen meshes stays within a few dozen draws per camera.
class Renderer {
public:
    // Builds the shaders for the context's GLSL dialect; null with the reason on failure.
    static std::unique_ptr<Renderer> create(const char* glslPrefix, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Uploads a mesh; the handle stays valid until removeMesh.
    MeshHandle addMesh(const MeshData& mesh);
    // Replaces a mesh's triangles in place (same handle; its far cut no longer applies).
    void replaceMesh(MeshHandle handle, const MeshData& mesh);
    // Draws `far` (the same shape cut more coarsely) in place of `mesh` where its round parts
    // are small on screen; 0 undoes it. `roundShare` is the largest round part's size as a
    // share of the whole mesh's (1 for a lone sphere): a lamp post is tall, but its lantern
    // shows its facets only when the lantern itself is large on screen.
    void setFarMesh(MeshHandle mesh, MeshHandle far, float roundShare = 1.0f);
    void removeMesh(MeshHandle handle);
    // Uploads a texture; items with alpha below 255 anywhere are drawn as see-through.
    TextureHandle addTexture(const Bitmap& image, const TextureOptions& options = {});
    void replaceTexture(TextureHandle handle, const Bitmap& image);
    void removeTexture(TextureHandle handle);
    // The uploaded texture behind a handle, for the UI to draw; null when there is none.
    const GpuTexture* gpuTexture(TextureHandle handle) const;
    // Draws the next of the programs once, in one of its states, where nothing shows, so the
    // driver has them ready before a scene's first frame needs them (call it in the frames
    // drawn before the 3D scenes are, before render); false once all are done.
    bool warmUpNext();
    // Draws the frame into the default framebuffer of the given pixel size.
    RenderStats render(const Frame& frame, glm::ivec2 drawableSize);

private:
    struct MeshSlot;
    struct TextureSlot;
    struct Batch;
    static constexpr uint8_t kNoLight = 0xff;
    struct SortEntry {
        uint64_t key;
        uint32_t item;
        const MeshSlot* mesh;  // the item's mesh, or its far cut
        float distance;
        float radius;
        uint8_t lights[2];  // into lights_, the nearest first; kNoLight for none
        bool operator<(const SortEntry& other) const { return key < other.key; }
    };
    Renderer() = default;
    // One camera: the steps below, in order.
    void drawCamera(const Frame& frame, const CameraView& camera, glm::ivec2 drawableSize, RenderStats& stats);
    // Binds the camera's target, sets its viewport and clears it; `viewportSize` becomes the
    // viewport's. False when there is nothing to draw into.
    bool beginCamera(const CameraView& camera, glm::ivec2& viewportSize, int& viewportHeight);
    // The point lights nearest the eye, at most kMaxCameraLights, into lights_.
    void chooseLights(const SceneLighting& lighting, const glm::vec3& eye);
    // Sets the camera's and the scene's uniforms in every program.
    void setUniforms(const SceneLighting& lighting, const CameraView& camera, const glm::mat4& viewProjection);
    // The two nearest of lights_ whose reach meets a sphere, nearest first.
    void lightsOn(const glm::vec3& centre, float radius, uint8_t chosen[2]) const;
    // The items this camera sees (culled by layer, frustum, fog and size), in draw order, into order_.
    void orderItems(const Frame& frame, const CameraView& camera, const glm::mat4& viewProjection, int viewportHeight,
                    RenderStats& stats);
    // Groups order_ into batches_ of one mesh and texture and fills instances_; returns the
    // index of the first see-through instance.
    size_t buildBatches(const Frame& frame);
    // The camera's lines into lineScratch_, with their identity instance; false when none.
    bool collectLines(const Frame& frame, const CameraView& camera);
    // Uploads the instances and draws the solid batches, the lines, then the see-through ones.
    void drawBatches(size_t firstSeeThrough, bool haveLines, RenderStats& stats);
    // One instanced draw with the program for its kind: textured or not, point-lit or not.
    void drawBatch(const GpuMesh& gpu, const GpuTexture* texture, bool pointLit, size_t firstInstance, int count,
                   int triangles, RenderStats& stats);
    const MeshSlot* mesh(MeshHandle handle) const;
    const TextureSlot* texture(TextureHandle handle) const;

    // The point lights nearest to a camera that may light its objects.
    static constexpr size_t kMaxCameraLights = 16;
    // By [textured][point-lit].
    std::unique_ptr<ShaderProgram> shaders_[2][2];
    std::vector<std::unique_ptr<MeshSlot>> meshes_;
    std::vector<std::unique_ptr<TextureSlot>> textures_;
    std::unique_ptr<GpuMesh> lineMesh_;
    // What warmUpNext draws with, and how far it has come.
    std::unique_ptr<GpuTexture> warmTexture_;
    std::unique_ptr<GpuMesh> warmMesh_;
    int warmedUp_ = 0;
    unsigned instanceBuffer_ = 0;
    size_t instanceBufferBytes_ = 0;
    // Scratch space kept between frames so a steady scene allocates nothing.
    std::vector<Batch> batches_;
    std::vector<InstanceData> instances_;
    std::vector<SortEntry> order_;
    std::vector<const PointLight*> lights_;
    MeshData lineScratch_;
    const GpuTexture* boundTexture_ = nullptr;  // during drawBatches
    const ShaderProgram* boundShader_ = nullptr;
};

}  // namespace jc
