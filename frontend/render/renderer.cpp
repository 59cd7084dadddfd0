/*
 * Draws a frame's items and lines through OpenGL, once for each camera that a later one does not
 * paint over. Meshes and textures sit in slot tables, and callers name them by handle. For a
 * camera the steps pass data on in members: lights_ picks the shader variant, order_ holds the
 * visible items sorted by key, instances_ and batches_ are built from it, and lineScratch_ brings
 * one more instance at the end. So the steps must run in drawCamera's order, and the slot tables
 * must not change while a camera is drawn.
 */
#include "frontend/render/renderer.hpp"

#include "frontend/gl/gl_api.hpp"
#include "frontend/gl/gpu_mesh.hpp"
#include "frontend/gl/render_target.hpp"
#include "frontend/gl/shader_program.hpp"
#include "frontend/gl/stream_upload.hpp"
#include "frontend/render/line_mesher.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace jc {
namespace {

// Sun and sky light are worked out per vertex (exact on flat faces, smooth enough on round
// ones); point lights and fog per pixel, as a brake light's glow on the road and the fog over a
// long street span more than one triangle. Pixels are what a software rasteriser pays for.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aUvTransform;
layout(location = 10) in vec4 aParams;
uniform mat4 uViewProjection;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColour;
out vec3 vLight;
out float vLit;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // For a model of rotation times scale, dividing by the squared axis lengths turns the
    // model's upper 3x3 into its inverse transpose, without a matrix inverse per vertex.
    vec3 axisSquared = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                            dot(aModel[2].xyz, aModel[2].xyz));
    vec3 n = normalize(mat3(aModel) * (aNormal / max(axisSquared, vec3(1e-8))));
    vLit = 1.0 - aParams.x;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColour * max(dot(n, uToSun), 0.0);
    vLight = mix(vec3(1.0), light + vec3(aParams.y), vLit);
    vWorld = world.xyz;
    vUv = aUv * aUvTransform.zw + aUvTransform.xy;
    vColour = aColour * aTint;
    gl_Position = uViewProjection * world;
}
)";

// Compiled once per number of point lights (POINT_LIGHTS, 0 to 8, defined in front): a loop
// over lights that are not there still costs llvmpipe about as much as the rest of the shader.
const char* kFragmentShader = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColour;
in vec3 vLight;
in float vLit;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform vec3 uFogColour;
uniform vec3 uFog;
uniform vec3 uEye;
#if POINT_LIGHTS > 0
uniform vec4 uLightPositionRange[POINT_LIGHTS];
uniform vec4 uLightColour[POINT_LIGHTS];
#endif
layout(location = 0) out vec4 oColour;
void main() {
    vec4 albedo = uTextured ? texture(uTexture, vUv) * vColour : vColour;
    vec3 light = vLight;
#if POINT_LIGHTS > 0
    vec3 glow = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        float fade = clamp(1.0 - distance(uLightPositionRange[i].xyz, vWorld) / uLightPositionRange[i].w, 0.0, 1.0);
        glow += uLightColour[i].rgb * (uLightColour[i].a * fade * fade);
    }
    light += glow * vLit;
#endif
    vec3 colour = albedo.rgb * light;
    if (uFog.z > 0.5) {
        float keep = clamp((uFog.y - distance(vWorld, uEye)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        colour = mix(uFogColour, colour, keep);
    }
    oColour = vec4(colour, albedo.a);
}
)";

// A point p is on the inner side when dot(normal, p) + d is at least 0; with a unit normal that
// sum is the distance to the plane.
struct Plane {
    glm::vec3 normal;
    float d;
};

// The six planes of a view-projection's frustum, facing inward.
void frustumPlanes(const glm::mat4& m, Plane out[6]) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Clip space keeps -w <= x, y, z <= w. The test x >= -w reads (row3 + row0) . p >= 0, which is
    // the first plane; the other five follow in the same way.
    const glm::vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(glm::vec3(planes[i]));
        out[i] = Plane{glm::vec3(planes[i]) / length, planes[i].w / length};
    }
}

// Rejects a sphere only when it lies wholly behind one plane, so one just outside a corner of the
// frustum may pass; that costs a draw but loses nothing visible.
bool sphereVisible(const Plane planes[6], const glm::vec3& centre, float radius) {
    for (int i = 0; i < 6; ++i)
        if (glm::dot(planes[i].normal, centre) + planes[i].d < -radius) return false;
    return true;
}

struct PixelRect {
    int x, y, w, h;
};

// The pixels a camera draws: its viewport in its picture, or in the window of this size.
PixelRect pixelArea(const CameraView& camera, glm::ivec2 windowSize) {
    const glm::ivec2 size = camera.target ? camera.target->size() : windowSize;
    const glm::vec4 v = glm::clamp(camera.viewport, 0.0f, 1.0f);
    const auto pixels = [](float share, int whole) {
        return static_cast<int>(std::lround(share * static_cast<float>(whole)));
    };
    const int x = pixels(v.x, size.x);
    const int y = pixels(v.y, size.y);
    // Position and size are rounded apart and can overrun the edge together: of 101 pixels, a
    // start and a width of 0.5 each round 50.5 up to 51, and the width is cut to 50.
    const int w = std::min(pixels(v.z, size.x), size.x - x);
    const int h = std::min(pixels(v.w, size.y), size.y - y);
    return PixelRect{x, y, w, h};
}

// Whether a later camera wipes colour and depth over all of this one's pixels: the town map's
// camera draws to the window while its panel is closed, under the chase camera's full view.
bool coveredByLater(const std::vector<CameraView>& cameras, size_t index, glm::ivec2 windowSize) {
    const CameraView& camera = cameras[index];
    const PixelRect area = pixelArea(camera, windowSize);
    for (size_t j = index + 1; j < cameras.size(); ++j) {
        const CameraView& later = cameras[j];
        if (later.target != camera.target || !later.clearColour || !later.clearDepth) continue;
        // beginCamera turns away from an incomplete target, so such a camera would never do its
        // clears.
        if (later.target && !later.target->complete()) continue;
        const PixelRect over = pixelArea(later, windowSize);
        if (over.x <= area.x && over.y <= area.y && over.x + over.w >= area.x + area.w &&
            over.y + over.h >= area.y + area.h)
            return true;
    }
    return false;
}

// Objects whose bounds span fewer pixels than this across are not drawn.
constexpr float kSmallestPixels = 2.0f;
// Under this many pixels across, a mesh's coarser cut is drawn in its place: a twelve-sided
// cone and a six-sided one differ there by less than a pixel.
constexpr float kFarMeshPixels = 32.0f;

// Pixels on screen per world unit at this distance from the camera, for a viewport this many
// pixels high.
float pixelsPerUnit(const CameraView& camera, float distance, int viewportHeight) {
    const float height = static_cast<float>(viewportHeight);
    if (camera.orthographic) return height / (2.0f * std::max(camera.orthographicSize, 1e-3f));
    const float halfFov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f;
    // The view is 2 * distance * tan(halfFov) units high here: 90 degrees at distance 10 makes 20
    // units, so 600 pixels give 30 a unit. The floor on distance avoids a division by zero at the
    // eye.
    return height / (2.0f * std::max(distance, 1e-3f) * std::tan(halfFov));
}

bool hasSeeThroughTexels(const Bitmap& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] < 255) return true;
    return false;
}

// Packs an item the way the vertex shader unpacks it: the texture offset in uvTransform's xy and
// scale in its zw, the unlit flag in params.x and emission in params.y.
void fillInstance(InstanceData& out, const DrawItem& item) {
    std::memcpy(out.model, glm::value_ptr(item.model), sizeof(out.model));
    std::memcpy(out.tint, glm::value_ptr(item.material.colour), sizeof(out.tint));
    out.uvTransform[0] = item.material.textureOffset.x;
    out.uvTransform[1] = item.material.textureOffset.y;
    out.uvTransform[2] = item.material.textureScale.x;
    out.uvTransform[3] = item.material.textureScale.y;
    out.params[0] = item.material.unlit ? 1.0f : 0.0f;
    out.params[1] = item.material.emission;
    out.params[2] = out.params[3] = 0.0f;
}

}  // namespace

// Puts a slot into the first free place of a handle table; handles count from 1.
template <typename Slot>
uint32_t insertSlot(std::vector<std::unique_ptr<Slot>>& table, std::unique_ptr<Slot> slot) {
    for (size_t i = 0; i < table.size(); ++i) {
        // A freed place is used again, so a handle kept after its mesh or texture was removed can
        // come to name another one.
        if (!table[i]) {
            table[i] = std::move(slot);
            return static_cast<uint32_t>(i + 1);
        }
    }
    table.push_back(std::move(slot));
    return static_cast<uint32_t>(table.size());
}

struct Renderer::MeshSlot {
    std::unique_ptr<GpuMesh> gpu;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    int triangles = 0;
    // Coarser mesh for small sizes on screen, 0 for none. Held as a handle and looked up at each
    // use, so removing that mesh leaves no dangling pointer.
    MeshHandle farMesh = 0;
};

struct Renderer::TextureSlot {
    std::unique_ptr<GpuTexture> gpu;
    // Found once from the image's alpha, as the slot keeps no texels; it sends items that use the
    // texture to the blended pass.
    bool seeThrough = false;
    TextureOptions options;
};

// A run of neighbouring instances with the same mesh, texture and see-through bit, drawn in one
// call. The pointers are borrowed, and the next camera builds its batches anew.
struct Renderer::Batch {
    const MeshSlot* mesh;
    const GpuTexture* texture;
    size_t firstInstance;
    int count;
    float nearest;  // distance of its nearest instance's centre
    bool huge;      // holds something as big as the ground or a street
};

// Objects this big (radius in metres) are drawn after the rest: whatever stands on them hides
// parts of them, and hidden pixels are cheaper to skip than to paint over.
constexpr float kHugeRadius = 30.0f;

std::unique_ptr<Renderer> Renderer::create(const char* glslPrefix, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer());
    // Runs to kMaxPointLights inclusive, so shaders_ can be indexed by the number of lights, none
    // included.
    for (int lights = 0; lights <= kMaxPointLights; ++lights) {
        const std::string prefix = std::string(glslPrefix) + "#define POINT_LIGHTS " + std::to_string(lights) + "\n";
        r->shaders_[lights] = ShaderProgram::build(prefix.c_str(), kVertexShader, kFragmentShader, error);
        if (!r->shaders_[lights]) return nullptr;
    }
    // Stands in where an item has no texture, so that a batch always has one to bind; drawBatch
    // knows it by its address.
    r->white_ = std::make_unique<GpuTexture>(Bitmap(1, 1, {255, 255, 255, 255}), TextureOptions{true, false, true});
    r->lineMesh_ = std::make_unique<GpuMesh>(MeshData{});
    glGenBuffers(1, &r->instanceBuffer_);
    return r;
}

Renderer::~Renderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

MeshHandle Renderer::addMesh(const MeshData& mesh) {
    auto slot = std::make_unique<MeshSlot>();
    slot->gpu = std::make_unique<GpuMesh>(mesh);
    slot->centre = mesh.boundsCentre();
    slot->radius = mesh.boundsRadius();
    slot->triangles = static_cast<int>(mesh.indices.size() / 3);
    return insertSlot(meshes_, std::move(slot));
}

// Swaps the contents under the same handle, so items that name it need no change. A handle that is
// 0, out of range or removed is ignored.
void Renderer::replaceMesh(MeshHandle handle, const MeshData& mesh) {
    if (handle == 0 || handle > meshes_.size() || !meshes_[handle - 1]) return;
    MeshSlot& slot = *meshes_[handle - 1];
    slot.gpu = std::make_unique<GpuMesh>(mesh);
    slot.centre = mesh.boundsCentre();
    slot.radius = mesh.boundsRadius();
    slot.triangles = static_cast<int>(mesh.indices.size() / 3);
    // The coarser cut belonged to the old shape; setFarMesh has to be called again after this.
    slot.farMesh = 0;
}

void Renderer::setFarMesh(MeshHandle handle, MeshHandle far) {
    if (handle > 0 && handle <= meshes_.size() && meshes_[handle - 1]) meshes_[handle - 1]->farMesh = far;
}

void Renderer::removeMesh(MeshHandle handle) {
    if (handle > 0 && handle <= meshes_.size()) meshes_[handle - 1].reset();
}

TextureHandle Renderer::addTexture(const Bitmap& image, const TextureOptions& options) {
    auto slot = std::make_unique<TextureSlot>();
    slot->gpu = std::make_unique<GpuTexture>(image, options);
    slot->seeThrough = hasSeeThroughTexels(image);
    slot->options = options;
    return insertSlot(textures_, std::move(slot));
}

void Renderer::replaceTexture(TextureHandle handle, const Bitmap& image) {
    if (handle == 0 || handle > textures_.size() || !textures_[handle - 1]) return;
    TextureSlot& slot = *textures_[handle - 1];
    slot.gpu = std::make_unique<GpuTexture>(image, slot.options);
    slot.seeThrough = hasSeeThroughTexels(image);
}

void Renderer::removeTexture(TextureHandle handle) {
    if (handle > 0 && handle <= textures_.size()) textures_[handle - 1].reset();
}

// The pointer is borrowed: replaceTexture and removeTexture destroy what it points to.
const GpuTexture* Renderer::gpuTexture(TextureHandle handle) const {
    const TextureSlot* slot = texture(handle);
    return slot ? slot->gpu.get() : nullptr;
}

const Renderer::MeshSlot* Renderer::mesh(MeshHandle handle) const {
    if (handle == 0 || handle > meshes_.size()) return nullptr;
    return meshes_[handle - 1].get();
}

const Renderer::TextureSlot* Renderer::texture(TextureHandle handle) const {
    if (handle == 0 || handle > textures_.size()) return nullptr;
    return textures_[handle - 1].get();
}

RenderStats Renderer::render(const Frame& frame, glm::ivec2 drawableSize) {
    RenderStats stats;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    // glClear obeys the scissor and the write masks, so settings left by other code would spoil
    // the clears.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (frame.cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return stats;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // MeshData's front faces are clockwise, against GL's default; without this the outsides would
    // be culled.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (size_t i = 0; i < frame.cameras.size(); ++i)
        if (!coveredByLater(frame.cameras, i, drawableSize)) drawCamera(frame, frame.cameras[i], drawableSize, stats);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return stats;
}

// One camera's picture, step by step: its viewport and clears, the lights and uniforms, the
// visible items in draw order, their instanced batches and the lines, then the draws.
void Renderer::drawCamera(const Frame& frame, const CameraView& camera, glm::ivec2 drawableSize, RenderStats& stats) {
    int viewportHeight = 0;
    // beginCamera changes drawableSize from the window's size to the viewport's, so the aspect
    // ratio below is the viewport's; it returns false on an empty one, which rules out a height of
    // 0.
    if (!beginCamera(camera, drawableSize, viewportHeight)) return;
    const glm::mat4 viewProjection =
        camera.projectionMatrix(static_cast<float>(drawableSize.x) / static_cast<float>(viewportHeight)) *
        camera.viewMatrix();
    chooseLights(frame.lighting, camera.position);
    ShaderProgram& shader = setUniforms(frame.lighting, camera, viewProjection);
    orderItems(frame, camera, viewProjection, viewportHeight, stats);
    const size_t firstSeeThrough = buildBatches(frame);
    // After buildBatches, which resizes instances_ to the items and would cut off the lines'
    // instance.
    const bool haveLines = collectLines(frame, camera);
    drawBatches(shader, firstSeeThrough, haveLines, stats);
}

// viewportSize comes in as the window's size and goes out as that of the camera's viewport. False
// means an incomplete target or an empty area, and then nothing may be drawn.
bool Renderer::beginCamera(const CameraView& camera, glm::ivec2& viewportSize, int& viewportHeight) {
    glm::ivec2 drawableSize = viewportSize;
    if (camera.target) {
        if (!camera.target->complete()) return false;
        camera.target->bind();
        drawableSize = camera.target->size();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const PixelRect area = pixelArea(camera, drawableSize);
    if (area.w <= 0 || area.h <= 0) return false;
    glViewport(area.x, area.y, area.w, area.h);
    // glClear takes no notice of the viewport; the scissor is what keeps this camera's clears off
    // the rest of the picture.
    glScissor(area.x, area.y, area.w, area.h);
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (camera.clearColour) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);
    viewportSize = {area.w, area.h};
    viewportHeight = area.h;
    return true;
}

void Renderer::chooseLights(const SceneLighting& lighting, const glm::vec3& eye) {
    // The nearest point lights to this camera, in storage kept from frame to frame.
    lights_.clear();
    // Pointers into the frame's own list, valid only as long as the frame is.
    for (const PointLight& light : lighting.pointLights) lights_.push_back(&light);
    // Up to the limit all lights are used and their order does not matter, as the shader sums
    // them; beyond it the nearest are moved to the front and the rest dropped.
    if (lights_.size() > kMaxPointLights) {
        const auto byDistance = [&](const PointLight* a, const PointLight* b) {
            return glm::length(a->position - eye) < glm::length(b->position - eye);
        };
        std::partial_sort(lights_.begin(), lights_.begin() + kMaxPointLights, lights_.end(), byDistance);
        lights_.resize(kMaxPointLights);
    }
}

ShaderProgram& Renderer::setUniforms(const SceneLighting& lighting, const CameraView& camera,
                                     const glm::mat4& viewProjection) {
    glm::vec4 lightPositions[kMaxPointLights];
    glm::vec4 lightColours[kMaxPointLights];
    for (size_t i = 0; i < lights_.size(); ++i) {
        // The shader divides by the range, so it may not be 0. Glow falls off squared: at half the
        // range fade is 0.5 and the share left 0.25.
        lightPositions[i] = glm::vec4(lights_[i]->position, std::max(lights_[i]->range, 1e-3f));
        lightColours[i] = glm::vec4(lights_[i]->colour, lights_[i]->intensity);
    }
    ShaderProgram& shader = *shaders_[lights_.size()];
    shader.use();
    shader.set("uTexture", 0);
    // sunDirection is the way the light travels and the shader wants the way back to the sun. A
    // zero vector cannot be normalised, so it counts as a sun straight overhead.
    const glm::vec3 toSun =
        glm::length(lighting.sunDirection) > 0.0f ? -glm::normalize(lighting.sunDirection) : glm::vec3(0, 1, 0);
    shader.set("uToSun", toSun);
    shader.set("uSunColour", lighting.sunColour);
    shader.set("uSkyAmbient", lighting.skyAmbient);
    shader.set("uGroundAmbient", lighting.groundAmbient);
    shader.set("uFogColour", lighting.fogColour);
    shader.set("uViewProjection", viewProjection);
    shader.set("uEye", camera.position);
    shader.set("uFog", glm::vec3(lighting.fogStart, lighting.fogEnd, camera.fog ? 1.0f : 0.0f));
    if (!lights_.empty()) {
        shader.setArray("uLightPositionRange", lightPositions, static_cast<int>(lights_.size()));
        shader.setArray("uLightColour", lightColours, static_cast<int>(lights_.size()));
    }
    return shader;
}

void Renderer::orderItems(const Frame& frame, const CameraView& camera, const glm::mat4& viewProjection,
                          int viewportHeight, RenderStats& stats) {
    Plane planes[6];
    frustumPlanes(viewProjection, planes);
    // Sort keys: see-through items after solid ones; solids grouped by mesh and texture and
    // near to far within a group, see-through ones far to near so blending comes out right.
    order_.clear();
    for (uint32_t i = 0; i < frame.items.size(); ++i) {
        const DrawItem& item = frame.items[i];
        if (!(item.layers & camera.layerMask)) continue;
        const MeshSlot* m = mesh(item.mesh);
        if (!m || m->triangles == 0) continue;
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(m->centre, 1.0f));
        // The longest axis scales the sphere, so it still holds the mesh under uneven scaling:
        // axes of 1, 2 and 3 turn a radius of 2 into 6.
        const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                      glm::length(glm::vec3(item.model[2]))});
        const float radius = m->radius * scale;
        const float distance = glm::length(centre - camera.position);
        // Beyond the fog's end an object is plain fog colour: nothing to draw.
        const bool fogged = camera.fog && !camera.orthographic && distance - radius > frame.lighting.fogEnd;
        // A tree on the town map is less than a pixel across: it would only add speckles, and
        // its triangles cost as much to set up as if it filled the screen.
        const float across = 2.0f * radius * pixelsPerUnit(camera, distance, viewportHeight);
        const bool tiny = across < kSmallestPixels;
        if (fogged || tiny || !sphereVisible(planes, centre, radius)) {
            ++stats.culled;
            continue;
        }
        MeshHandle drawn = item.mesh;
        if (m->farMesh && across < kFarMeshPixels) {
            // A far mesh that was removed or has no triangles leaves the full one in place. Its
            // own farMesh is not followed.
            if (const MeshSlot* far = mesh(m->farMesh); far && far->triangles > 0) {
                drawn = m->farMesh;
                m = far;
            }
        }
        const TextureSlot* t = texture(item.material.texture);
        const bool seeThrough = item.material.colour.a < 0.999f || item.material.transparent || (t && t->seeThrough);
        uint64_t key;
        if (seeThrough) {
            // Distance in 1/256 units, taken from the top value so that farther sorts first: 20
            // units take off 5120 and 10 only 2560. The min keeps the cast within 32 bits.
            const uint32_t far = 0xffffffffU - static_cast<uint32_t>(std::min(distance * 256.0f, 4.0e9f));
            // Bit 63 puts the item behind all solids; the low 16 bits, its index, settle equal
            // distances in frame order up to 65536 items.
            key = (1ULL << 63) | (static_cast<uint64_t>(far) << 16) | (i & 0xffffU);
        } else {
            const uint64_t textureId = t ? item.material.texture : 0;
            // Sixteenths of a unit, capped to fit 20 bits so that a far item cannot spill into the
            // texture's bits.
            const uint64_t near = static_cast<uint64_t>(std::min(distance * 16.0f, 1048575.0f));
            // Mesh from bit 40, texture from bit 20, distance below: mesh 3 with texture 2 at 10
            // units gives the fields 3, 2 and 160. Like meshes and textures thus end up side by
            // side, as buildBatches needs.
            key = (static_cast<uint64_t>(drawn & 0xfffffU) << 40) | ((textureId & 0xfffffU) << 20) | near;
        }
        // m may be the far mesh by now, while distance and radius are still the full mesh's.
        order_.push_back(SortEntry{key, i, m, distance, radius});
    }
    std::sort(order_.begin(), order_.end());
}

size_t Renderer::buildBatches(const Frame& frame) {
    batches_.clear();
    instances_.resize(order_.size());
    for (size_t n = 0; n < order_.size(); ++n) {
        const SortEntry& entry = order_[n];
        const DrawItem& item = frame.items[entry.item];
        fillInstance(instances_[n], item);
        const MeshSlot* m = entry.mesh;
        const TextureSlot* t = texture(item.material.texture);
        const GpuTexture* tex = t ? t->gpu.get() : white_.get();
        const bool huge = entry.radius > kHugeRadius;
        // The top key bit is compared too: one mesh and texture can occur both solid and
        // see-through, and those belong to different passes.
        const bool sameKind = !batches_.empty() && batches_.back().mesh == m && batches_.back().texture == tex &&
                              ((order_[batches_.back().firstInstance].key >> 63) == (entry.key >> 63));
        if (sameKind) {
            Batch& b = batches_.back();
            ++b.count;
            b.nearest = std::min(b.nearest, entry.distance);
            b.huge = b.huge || huge;
        } else {
            batches_.push_back(Batch{m, tex, n, 1, entry.distance, huge});
        }
    }
    const size_t firstSeeThrough = static_cast<size_t>(
        std::find_if(order_.begin(), order_.end(), [](const SortEntry& o) { return (o.key >> 63) != 0; }) -
        order_.begin());
    // Solid groups near to far, the ground and streets last; see-through ones keep their order.
    const auto solidEnd = std::find_if(batches_.begin(), batches_.end(),
                                       [&](const Batch& b) { return b.firstInstance >= firstSeeThrough; });
    // Only the batches move: firstInstance still finds their instances, so instances_ stays as it
    // is. See-through batches are left out, as blending relies on their order.
    std::stable_sort(batches_.begin(), solidEnd, [](const Batch& a, const Batch& b) {
        if (a.huge != b.huge) return b.huge;
        return a.nearest < b.nearest;
    });
    return firstSeeThrough;
}

bool Renderer::collectLines(const Frame& frame, const CameraView& camera) {
    // Lines share the instance buffer: one identity instance after the items.
    lineScratch_.vertices.clear();
    lineScratch_.indices.clear();
    for (const LineItem& line : frame.lines)
        if (line.layers & camera.layerMask) LineMesher::append(line, camera.position, lineScratch_);
    if (lineScratch_.indices.empty()) return false;
    InstanceData identity;
    DrawItem lineItem;
    lineItem.material.unlit = true;
    fillInstance(identity, lineItem);
    // Must stay the last instance: drawBatches looks for it at size() - 1.
    instances_.push_back(identity);
    return true;
}

void Renderer::drawBatch(ShaderProgram& shader, const GpuMesh& gpu, const GpuTexture* tex, size_t firstInstance,
                         int count, int triangles, RenderStats& stats) {
    // Batches that follow each other with one texture skip the bind; uTextured hangs on the
    // texture alone, so it is set here too.
    if (tex != boundTexture_) {
        tex->bind(0);
        shader.set("uTextured", tex == white_.get() ? 0 : 1);
        boundTexture_ = tex;
    }
    // The order matters: GL records attribute pointers in the bound vertex array, and each takes
    // the array buffer bound at that moment.
    glBindVertexArray(gpu.vao());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gpu.bindInstances(firstInstance * sizeof(InstanceData));
    gpu.drawInstanced(count);
    ++stats.drawCalls;
    stats.instances += count;
    stats.triangles += triangles * count;
}

void Renderer::drawBatches(ShaderProgram& shader, size_t firstSeeThrough, bool haveLines, RenderStats& stats) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    streamUpload(GL_ARRAY_BUFFER, instances_.data(), instances_.size() * sizeof(InstanceData), instanceBufferBytes_);
    // Forgotten for each camera: the shader variant may have changed, with its own uTextured, and
    // other code may have bound textures in between.
    boundTexture_ = nullptr;

    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Batch& b : batches_)
        if (b.firstInstance < firstSeeThrough)
            drawBatch(shader, *b.mesh->gpu, b.texture, b.firstInstance, b.count, b.mesh->triangles, stats);

    glEnable(GL_BLEND);
    // Alpha takes the source at full weight so that it builds up: 0.5 over 0.5 gives 0.75, where
    // the colour's factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Tested against depth but not written, so that a see-through surface does not hide what is
    // drawn after it.
    glDepthMask(GL_FALSE);
    if (haveLines) {
        // Lines come before the see-through items, which therefore blend over them.
        lineMesh_->update(lineScratch_);
        glDisable(GL_CULL_FACE);
        drawBatch(shader, *lineMesh_, white_.get(), instances_.size() - 1, 1, lineMesh_->indexCount() / 3, stats);
        glEnable(GL_CULL_FACE);
    }
    for (const Batch& b : batches_)
        if (b.firstInstance >= firstSeeThrough)
            drawBatch(shader, *b.mesh->gpu, b.texture, b.firstInstance, b.count, b.mesh->triangles, stats);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace jc
