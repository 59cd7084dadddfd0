#include "frontend/gl/renderer.hpp"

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
// ones), and so is the fog's share, from the depth along the view: a linear measure, so it is
// exact between the vertices however long a street's triangles are. The light is multiplied
// into the colour per vertex too: one colour of a part times a light that varies linearly is
// the same between the vertices, and each value passed to the pixels costs a software
// rasteriser at every pixel. The point lights an object
// stands in (the two nearest, chosen per object) glow per pixel, as a brake light's glow on the
// road spans more than one triangle. Pixels are what a software rasteriser pays for, so each
// kind of surface gets its own program with only what it needs: TEXTURED (0 or 1) and
// POINT_LIGHTS (0 or 1) are defined in front.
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
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform vec3 uFog;
out vec4 vShade;
out float vFogKeep;
#if TEXTURED
out vec2 vUv;
#endif
#if POINT_LIGHTS
out vec3 vColour;
layout(location = 11) in vec4 aLightPlace0;
layout(location = 12) in vec4 aLightColour0;
layout(location = 13) in vec4 aLightPlace1;
layout(location = 14) in vec4 aLightColour1;
out vec3 vWorld;
flat out vec4 vLightPlace0;
flat out vec4 vLightColour0;
flat out vec4 vLightPlace1;
flat out vec4 vLightColour1;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // For a model of rotation times scale, dividing by the squared axis lengths turns the
    // model's upper 3x3 into its inverse transpose, without a matrix inverse per vertex.
    vec3 axisSquared = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                            dot(aModel[2].xyz, aModel[2].xyz));
    vec3 n = normalize(mat3(aModel) * (aNormal / max(axisSquared, vec3(1e-8))));
    float lit = 1.0 - aParams.x;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColour * max(dot(n, uToSun), 0.0);
    vec4 colour = aColour * aTint;
    vShade = vec4(colour.rgb * mix(vec3(1.0), light + vec3(aParams.y), lit), colour.a);
    float depth = dot(world.xyz - uEye, uViewForward);
    vFogKeep = uFog.z > 0.5 && aParams.z < 0.5 ? (uFog.y - depth) / max(uFog.y - uFog.x, 1e-4) : 1.0;
#if TEXTURED
    vUv = aUv * aUvTransform.zw + aUvTransform.xy;
#endif
#if POINT_LIGHTS
    vWorld = world.xyz;
    vLightPlace0 = aLightPlace0;
    vLightColour0 = aLightColour0;
    vLightPlace1 = aLightPlace1;
    vLightColour1 = aLightColour1;
    vColour = colour.rgb;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kFragmentShader = R"(
in vec4 vShade;
in float vFogKeep;
uniform vec3 uFogColour;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if POINT_LIGHTS
in vec3 vColour;
in vec3 vWorld;
flat in vec4 vLightPlace0;
flat in vec4 vLightColour0;
flat in vec4 vLightPlace1;
flat in vec4 vLightColour1;
#endif
layout(location = 0) out vec4 oColour;
void main() {
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
    vec4 shaded = texel * vShade;
#else
    vec4 shaded = vShade;
#endif
#if POINT_LIGHTS
    float fade0 = clamp(1.0 - distance(vLightPlace0.xyz, vWorld) / vLightPlace0.w, 0.0, 1.0);
    float fade1 = clamp(1.0 - distance(vLightPlace1.xyz, vWorld) / vLightPlace1.w, 0.0, 1.0);
    vec3 glow = vLightColour0.rgb * (vLightColour0.a * fade0 * fade0) + vLightColour1.rgb * (vLightColour1.a * fade1 * fade1);
#if TEXTURED
    shaded.rgb += texel.rgb * vColour * glow;
#else
    shaded.rgb += vColour * glow;
#endif
#endif
    oColour = vec4(mix(uFogColour, shaded.rgb, clamp(vFogKeep, 0.0, 1.0)), shaded.a);
}
)";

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
    const glm::vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(glm::vec3(planes[i]));
        out[i] = Plane{glm::vec3(planes[i]) / length, planes[i].w / length};
    }
}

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
// Where its largest round part is under this many pixels across, a mesh's coarser cut is drawn
// in its place: a twelve-sided cone and a six-sided one differ there by a pixel or two.
constexpr float kFarMeshPixels = 32.0f;

// Pixels on screen per world unit at this distance from the camera, for a viewport this many
// pixels high.
float pixelsPerUnit(const CameraView& camera, float distance, int viewportHeight) {
    const float height = static_cast<float>(viewportHeight);
    if (camera.orthographic) return height / (2.0f * std::max(camera.orthographicSize, 1e-3f));
    const float halfFov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f;
    return height / (2.0f * std::max(distance, 1e-3f) * std::tan(halfFov));
}

bool hasSeeThroughTexels(const Bitmap& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] < 255) return true;
    return false;
}

void fillInstance(InstanceData& out, const DrawItem& item, const PointLight* const lights[2]) {
    std::memcpy(out.model, glm::value_ptr(item.model), sizeof(out.model));
    std::memcpy(out.tint, glm::value_ptr(item.material.colour), sizeof(out.tint));
    out.uvTransform[0] = item.material.textureOffset.x;
    out.uvTransform[1] = item.material.textureOffset.y;
    out.uvTransform[2] = item.material.textureScale.x;
    out.uvTransform[3] = item.material.textureScale.y;
    out.params[0] = item.material.unlit ? 1.0f : 0.0f;
    out.params[1] = item.material.emission;
    out.params[2] = item.material.fogFree ? 1.0f : 0.0f;
    out.params[3] = 0.0f;
    for (int l = 0; l < 2; ++l) {
        const PointLight* light = lights ? lights[l] : nullptr;
        if (!light) {
            // Far off, and of no strength: it adds nothing.
            out.lights[l][0][0] = out.lights[l][0][1] = out.lights[l][0][2] = 0.0f;
            out.lights[l][0][3] = 1.0f;
            out.lights[l][1][0] = out.lights[l][1][1] = out.lights[l][1][2] = out.lights[l][1][3] = 0.0f;
            continue;
        }
        out.lights[l][0][0] = light->position.x;
        out.lights[l][0][1] = light->position.y;
        out.lights[l][0][2] = light->position.z;
        out.lights[l][0][3] = std::max(light->range, 1e-3f);
        out.lights[l][1][0] = light->colour.r;
        out.lights[l][1][1] = light->colour.g;
        out.lights[l][1][2] = light->colour.b;
        out.lights[l][1][3] = light->intensity;
    }
}

}  // namespace

// Puts a slot into the first free place of a handle table; handles count from 1.
template <typename Slot>
uint32_t insertSlot(std::vector<std::unique_ptr<Slot>>& table, std::unique_ptr<Slot> slot) {
    for (size_t i = 0; i < table.size(); ++i) {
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
    MeshHandle farMesh = 0;
    float roundShare = 1.0f;
};

struct Renderer::TextureSlot {
    std::unique_ptr<GpuTexture> gpu;
    bool seeThrough = false;
    TextureOptions options;
};

struct Renderer::Batch {
    const MeshSlot* mesh;
    const GpuTexture* texture;  // null: untextured
    bool pointLit;
    size_t firstInstance;
    int count;
    float nearest;  // distance of its nearest instance's centre
    bool huge;      // holds something as big as the ground or a street
    bool beyond;    // past the fog's end, untouched by it: the sky's dome, the moon, the stars
};

// Objects this big (radius in metres) are drawn after the rest: whatever stands on them hides
// parts of them, and hidden pixels are cheaper to skip than to paint over.
constexpr float kHugeRadius = 30.0f;

std::unique_ptr<Renderer> Renderer::create(const char* glslPrefix, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer());
    for (int textured = 0; textured < 2; ++textured)
        for (int lights = 0; lights < 2; ++lights) {
            const std::string prefix = std::string(glslPrefix) + "#define TEXTURED " + std::to_string(textured) +
                                       "\n#define POINT_LIGHTS " + std::to_string(lights) + "\n";
            r->shaders_[textured][lights] = ShaderProgram::build(prefix.c_str(), kVertexShader, kFragmentShader, error);
            if (!r->shaders_[textured][lights]) return nullptr;
        }
    r->lineMesh_ = std::make_unique<GpuMesh>(MeshData{});
    r->warmTexture_ = std::make_unique<GpuTexture>(Bitmap(2, 2, {255, 255, 255, 255}), TextureOptions{});
    MeshData triangle;
    for (const glm::vec3 corner : {glm::vec3(-1, -1, 0.5f), glm::vec3(-1, 3, 0.5f), glm::vec3(3, -1, 0.5f)}) {
        Vertex v;
        v.position = corner;
        triangle.vertices.push_back(v);
    }
    triangle.indices = {0, 1, 2};
    r->warmMesh_ = std::make_unique<GpuMesh>(triangle);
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

void Renderer::replaceMesh(MeshHandle handle, const MeshData& mesh) {
    if (handle == 0 || handle > meshes_.size() || !meshes_[handle - 1]) return;
    MeshSlot& slot = *meshes_[handle - 1];
    slot.gpu = std::make_unique<GpuMesh>(mesh);
    slot.centre = mesh.boundsCentre();
    slot.radius = mesh.boundsRadius();
    slot.triangles = static_cast<int>(mesh.indices.size() / 3);
    slot.farMesh = 0;
    slot.roundShare = 1.0f;
}

void Renderer::setFarMesh(MeshHandle handle, MeshHandle far, float roundShare) {
    if (handle == 0 || handle > meshes_.size() || !meshes_[handle - 1]) return;
    meshes_[handle - 1]->farMesh = far;
    meshes_[handle - 1]->roundShare = std::clamp(roundShare, 0.0f, 1.0f);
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

bool Renderer::warmUpNext() {
    // One program in one of the states a frame draws it in (solid or blended) per call: a
    // triangle in the bottom-left pixel, then the pixel cleared. A software driver compiles each
    // program for its states when first drawn; compiling them one a frame while the start-up
    // screen shows keeps that out of the menu's and the level's first frames.
    constexpr int kKinds = 8;
    if (warmedUp_ >= kKinds) return false;
    const int kind = warmedUp_++;
    const bool blended = kind >= 4;
    const GpuTexture* tex = kind & 2 ? warmTexture_.get() : nullptr;
    const bool pointLit = (kind & 1) != 0;
    setUniforms(SceneLighting{}, CameraView{}, glm::mat4(1.0f));
    InstanceData identity;
    fillInstance(identity, DrawItem{}, nullptr);
    instances_.assign(1, identity);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 1, 1);
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    streamUpload(GL_ARRAY_BUFFER, instances_.data(), sizeof(InstanceData), instanceBufferBytes_);
    boundShader_ = nullptr;
    boundTexture_ = nullptr;
    RenderStats stats;
    drawBatch(*warmMesh_, tex, pointLit, 0, 1, 1, stats);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return warmedUp_ < kKinds;
}

RenderStats Renderer::render(const Frame& frame, glm::ivec2 drawableSize) {
    RenderStats stats;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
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
    if (!beginCamera(camera, drawableSize, viewportHeight)) return;
    const glm::mat4 viewProjection =
        camera.projectionMatrix(static_cast<float>(drawableSize.x) / static_cast<float>(viewportHeight)) *
        camera.viewMatrix();
    chooseLights(frame.lighting, camera.position);
    setUniforms(frame.lighting, camera, viewProjection);
    orderItems(frame, camera, viewProjection, viewportHeight, stats);
    const size_t firstSeeThrough = buildBatches(frame);
    const bool haveLines = collectLines(frame, camera);
    drawBatches(firstSeeThrough, haveLines, stats);
}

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
    // The point lights nearest to this camera, in storage kept from frame to frame; each object
    // then takes the two nearest of these that reach it.
    lights_.clear();
    for (const PointLight& light : lighting.pointLights)
        if (light.intensity > 0.0f) lights_.push_back(&light);
    if (lights_.size() > kMaxCameraLights) {
        const auto byDistance = [&](const PointLight* a, const PointLight* b) {
            return glm::length(a->position - eye) < glm::length(b->position - eye);
        };
        std::partial_sort(lights_.begin(), lights_.begin() + kMaxCameraLights, lights_.end(), byDistance);
        lights_.resize(kMaxCameraLights);
    }
}

void Renderer::setUniforms(const SceneLighting& lighting, const CameraView& camera, const glm::mat4& viewProjection) {
    const glm::vec3 toSun =
        glm::length(lighting.sunDirection) > 0.0f ? -glm::normalize(lighting.sunDirection) : glm::vec3(0, 1, 0);
    const glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
    for (auto& byLights : shaders_)
        for (auto& shader : byLights) {
            shader->use();
            shader->set("uTexture", 0);
            shader->set("uToSun", toSun);
            shader->set("uSunColour", lighting.sunColour);
            shader->set("uSkyAmbient", lighting.skyAmbient);
            shader->set("uGroundAmbient", lighting.groundAmbient);
            shader->set("uFogColour", lighting.fogColour);
            shader->set("uViewProjection", viewProjection);
            shader->set("uEye", camera.position);
            shader->set("uViewForward", forward);
            shader->set("uFog", glm::vec3(lighting.fogStart, lighting.fogEnd,
                                          camera.fog && !camera.orthographic ? 1.0f : 0.0f));
        }
}

void Renderer::lightsOn(const glm::vec3& centre, float radius, uint8_t chosen[2]) const {
    float nearest[2] = {0.0f, 0.0f};
    chosen[0] = chosen[1] = kNoLight;
    for (size_t l = 0; l < lights_.size(); ++l) {
        const float distance = glm::length(lights_[l]->position - centre);
        if (distance > radius + lights_[l]->range) continue;
        if (chosen[0] == kNoLight || distance < nearest[0]) {
            chosen[1] = chosen[0];
            nearest[1] = nearest[0];
            chosen[0] = static_cast<uint8_t>(l);
            nearest[0] = distance;
        } else if (chosen[1] == kNoLight || distance < nearest[1]) {
            chosen[1] = static_cast<uint8_t>(l);
            nearest[1] = distance;
        }
    }
}

namespace {

// Sort keys: see-through items after solid ones; solids grouped by program (lit by a point light
// or not), mesh and texture and near to far within a group, see-through ones far to near so
// blending comes out right.
uint64_t sortKey(bool seeThrough, uint32_t item, uint64_t mesh, uint64_t texture, bool pointLit, float distance) {
    if (seeThrough) {
        const uint32_t far = 0xffffffffU - static_cast<uint32_t>(std::min(distance * 256.0f, 4.0e9f));
        return (1ULL << 63) | (static_cast<uint64_t>(far) << 16) | (item & 0xffffU);
    }
    const uint64_t near = static_cast<uint64_t>(std::min(distance * 16.0f, 1048575.0f));
    return (static_cast<uint64_t>(pointLit ? 1 : 0) << 62) | ((mesh & 0xfffffU) << 40) | ((texture & 0xfffffU) << 20) |
           near;
}

}  // namespace

void Renderer::orderItems(const Frame& frame, const CameraView& camera, const glm::mat4& viewProjection,
                          int viewportHeight, RenderStats& stats) {
    Plane planes[6];
    frustumPlanes(viewProjection, planes);
    const glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
    order_.clear();
    for (uint32_t i = 0; i < frame.items.size(); ++i) {
        const DrawItem& item = frame.items[i];
        if (!(item.layers & camera.layerMask)) continue;
        const MeshSlot* m = mesh(item.mesh);
        if (!m || m->triangles == 0) continue;
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(m->centre, 1.0f));
        const float scale = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                      glm::length(glm::vec3(item.model[2]))});
        const float radius = m->radius * scale;
        const float distance = glm::length(centre - camera.position);
        // Beyond the fog's end (along the view, as the fog is measured) an object is plain fog
        // colour: nothing to draw.
        const bool fogged = camera.fog && !camera.orthographic && !item.material.fogFree &&
                            glm::dot(centre - camera.position, forward) - radius > frame.lighting.fogEnd;
        // A tree on the town map is less than a pixel across: it would only add speckles, and
        // its triangles cost as much to set up as if it filled the screen.
        const float across = 2.0f * radius * pixelsPerUnit(camera, distance, viewportHeight);
        const bool tiny = across < kSmallestPixels;
        if (fogged || tiny || !sphereVisible(planes, centre, radius)) {
            ++stats.culled;
            continue;
        }
        MeshHandle drawn = item.mesh;
        if (m->farMesh && across * m->roundShare < kFarMeshPixels) {
            if (const MeshSlot* far = mesh(m->farMesh); far && far->triangles > 0) {
                drawn = m->farMesh;
                m = far;
            }
        }
        const TextureSlot* t = texture(item.material.texture);
        const bool seeThrough = item.material.colour.a < 0.999f || item.material.transparent || (t && t->seeThrough);
        SortEntry entry{0, i, m, distance, radius, {kNoLight, kNoLight}};
        // Signs and lamps glow at their own colour: no light reaches them.
        if (!item.material.unlit) lightsOn(centre, radius, entry.lights);
        entry.key = sortKey(seeThrough, i, drawn, t ? item.material.texture : 0, entry.lights[0] != kNoLight, distance);
        order_.push_back(entry);
    }
    std::sort(order_.begin(), order_.end());
}

size_t Renderer::buildBatches(const Frame& frame) {
    batches_.clear();
    instances_.resize(order_.size());
    for (size_t n = 0; n < order_.size(); ++n) {
        const SortEntry& entry = order_[n];
        const DrawItem& item = frame.items[entry.item];
        const PointLight* lights[2] = {entry.lights[0] == kNoLight ? nullptr : lights_[entry.lights[0]],
                                       entry.lights[1] == kNoLight ? nullptr : lights_[entry.lights[1]]};
        fillInstance(instances_[n], item, lights);
        const MeshSlot* m = entry.mesh;
        const TextureSlot* t = texture(item.material.texture);
        const GpuTexture* tex = t ? t->gpu.get() : nullptr;
        const bool huge = entry.radius > kHugeRadius;
        const bool beyond = item.material.fogFree;
        const bool pointLit = lights[0] != nullptr;
        const bool sameKind = !batches_.empty() && batches_.back().mesh == m && batches_.back().texture == tex &&
                              batches_.back().pointLit == pointLit && batches_.back().beyond == beyond &&
                              ((order_[batches_.back().firstInstance].key >> 63) == (entry.key >> 63));
        if (sameKind) {
            Batch& b = batches_.back();
            ++b.count;
            b.nearest = std::min(b.nearest, entry.distance);
            b.huge = b.huge || huge;
        } else {
            batches_.push_back(Batch{m, tex, pointLit, n, 1, entry.distance, huge, beyond});
        }
    }
    const size_t firstSeeThrough = static_cast<size_t>(
        std::find_if(order_.begin(), order_.end(), [](const SortEntry& o) { return (o.key >> 63) != 0; }) -
        order_.begin());
    // Solid groups near to far, the ground and streets after them and the sky last (its dome
    // is centred on the eye, so by distance it would come first, and be painted under all the
    // ground before the ground hides it); see-through ones keep their order.
    const auto solidEnd = std::find_if(batches_.begin(), batches_.end(),
                                       [&](const Batch& b) { return b.firstInstance >= firstSeeThrough; });
    // Stable by the batches' first instances, without std::stable_sort's scratch buffer.
    std::sort(batches_.begin(), solidEnd, [](const Batch& a, const Batch& b) {
        if (a.beyond != b.beyond) return b.beyond;
        if (a.huge != b.huge) return b.huge;
        if (a.nearest != b.nearest) return a.nearest < b.nearest;
        return a.firstInstance < b.firstInstance;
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
    fillInstance(identity, lineItem, nullptr);
    instances_.push_back(identity);
    return true;
}

void Renderer::drawBatch(const GpuMesh& gpu, const GpuTexture* tex, bool pointLit, size_t firstInstance, int count,
                         int triangles, RenderStats& stats) {
    ShaderProgram* shader = shaders_[tex ? 1 : 0][pointLit ? 1 : 0].get();
    if (shader != boundShader_) {
        shader->use();
        boundShader_ = shader;
    }
    if (tex && tex != boundTexture_) {
        tex->bind(0);
        boundTexture_ = tex;
    }
    glBindVertexArray(gpu.vao());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gpu.bindInstances(firstInstance * sizeof(InstanceData));
    gpu.drawInstanced(count);
    ++stats.drawCalls;
    stats.instances += count;
    stats.triangles += triangles * count;
}

void Renderer::drawBatches(size_t firstSeeThrough, bool haveLines, RenderStats& stats) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    streamUpload(GL_ARRAY_BUFFER, instances_.data(), instances_.size() * sizeof(InstanceData), instanceBufferBytes_);
    boundTexture_ = nullptr;
    boundShader_ = nullptr;

    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Batch& b : batches_)
        if (b.firstInstance < firstSeeThrough)
            drawBatch(*b.mesh->gpu, b.texture, b.pointLit, b.firstInstance, b.count, b.mesh->triangles, stats);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (haveLines) {
        lineMesh_->update(lineScratch_);
        glDisable(GL_CULL_FACE);
        drawBatch(*lineMesh_, nullptr, false, instances_.size() - 1, 1, lineMesh_->indexCount() / 3, stats);
        glEnable(GL_CULL_FACE);
    }
    for (const Batch& b : batches_)
        if (b.firstInstance >= firstSeeThrough)
            drawBatch(*b.mesh->gpu, b.texture, b.pointLit, b.firstInstance, b.count, b.mesh->triangles, stats);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace jc
