#include "frontend/scene/scene_drawer.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace jc {
namespace {

glm::vec4 rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// A walking figure bobs and sways a little; the model has no skeleton to pose. A figure walks in
// any state but "Idle", and while its "run" is set (the reindeer) or its "Idle" is (the child's
// controller walks under that name while it goes up to the cart).
glm::mat4 walkPose(const Animator* animator, float time) {
    if (!animator || !animator->isActiveAndEnabled()) return glm::mat4(1.0f);
    const std::string& state = animator->state();
    const bool walking = !(state.empty() || state == "Idle") || animator->getBool("run") || animator->getBool("Idle");
    if (!walking) return glm::mat4(1.0f);
    const float t = time * 9.0f * std::max(animator->speed, 0.0f);
    const float bob = 0.06f * std::abs(std::sin(t));
    const float sway = 3.0f * std::sin(t);
    return glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, bob, 0.0f}), glm::radians(sway), glm::vec3(0, 0, 1));
}

// Whether the scene walk (the active scene's roots in order, then the persistent scene's, each
// object before its children) meets `a` before `b`: cameras of the same depth draw in that order.
bool walkedBefore(const GameObject& a, const GameObject& b, const Scene* active) {
    if (&a.scene() != &b.scene()) return &a.scene() == active;
    constexpr int kDeepest = 32;
    int pathA[kDeepest], pathB[kDeepest];
    const auto path = [](const GameObject& object, int* out) {
        int n = 0;
        for (const GameObject* o = &object; o && n < kDeepest; o = o->parent())
            out[n++] = o->transform().siblingIndex();
        std::reverse(out, out + n);
        return n;
    };
    const int na = path(a, pathA), nb = path(b, pathB);
    for (int i = 0; i < std::min(na, nb); ++i)
        if (pathA[i] != pathB[i]) return pathA[i] < pathB[i];
    return na < nb;
}

}  // namespace

void SceneDrawer::sizePicture(const Camera& camera, glm::ivec2 size) {
    auto found = pictures_.find(&camera);
    if (found != pictures_.end() && found->second.life == camera.life())
        found->second.size = glm::clamp(size, glm::ivec2(16), glm::ivec2(2048));
}

const RenderTarget* SceneDrawer::picture(const Camera& camera) const {
    auto found = pictures_.find(&camera);
    if (found == pictures_.end() || found->second.life != camera.life()) return nullptr;
    return found->second.shown();
}

DrawMaterial SceneDrawer::drawMaterial(const Material* material) {
    DrawMaterial out;
    if (!material) return out;
    out.colour = rgba(material->color);
    out.unlit = material->unlit;
    out.transparent = material->transparent;
    out.emission = std::clamp(material->emission, 0.0f, 1.0f);
    if (const auto texture = material->texture("_MainTex")) out.texture = textures_.texture(*texture);
    out.textureOffset = material->textureOffset("_MainTex");
    out.textureScale = material->textureScale("_MainTex");
    return out;
}

bool SceneDrawer::drawsThisFrame(const Camera* camera) const {
    return std::any_of(cameras_.begin(), cameras_.end(), [&](const FoundCamera& f) { return f.camera == camera; });
}

void SceneDrawer::collect(Engine& engine, float time, Frame& frame) {
    beginFrame(engine, frame);
    gather(engine, time, frame);
    turnPictures(engine.time().realtimeSinceStartup);
    orderCameras(engine, frame);
    atmosphere_.finish(engine.time().time, frame);
}

void SceneDrawer::beginFrame(Engine& engine, Frame& frame) {
    frame.items.clear();
    frame.cameras.clear();
    // Kept, not cleared, so the point lists keep their storage; cut to this frame's count below.
    linesUsed_ = 0;
    frame.lighting.pointLights.clear();
    {
        // Everything but the lights' storage back to the defaults.
        std::vector<PointLight> lights = std::move(frame.lighting.pointLights);
        frame.lighting = SceneLighting{};
        frame.lighting.pointLights = std::move(lights);
    }
    atmosphere_.begin(graphicsQuality(engine).quality());
    cameras_.clear();
    shown_.clear();
}

void SceneDrawer::gather(Engine& engine, float time, Frame& frame) {
    const RenderList& list = engine.extension<RenderList>();
    lastParent_ = nullptr;
    // The scene's sun and sky first: a sun among its lights wins over the environment's own.
    for (const Drawable* d : list.of(DrawableKind::Environment))
        if (d) {
            useEnvironment(*static_cast<const Environment*>(d), frame);
            break;
        }
    for (const Drawable* d : list.of(DrawableKind::Light))
        if (d) addLight(*static_cast<const Light*>(d), worldOf(d->gameObject()), frame);
    for (const Drawable* d : list.of(DrawableKind::Mesh))
        if (d) addMesh(*static_cast<const MeshRenderer*>(d), frame);
    for (const Drawable* d : list.of(DrawableKind::Skinned))
        if (d) addSkinned(*static_cast<const SkinnedMeshRenderer*>(d), time, frame);
    for (const Drawable* d : list.of(DrawableKind::Line))
        if (d) addLine(*static_cast<const LineRenderer*>(d), worldOf(d->gameObject()), frame);
    for (const Drawable* d : list.of(DrawableKind::Camera))
        if (d) addCamera(*static_cast<const Camera*>(d), worldOf(d->gameObject()));
    for (const Drawable* d : list.of(DrawableKind::Picture))
        if (d)
            if (const Camera* shown = static_cast<const RawImage*>(d)->camera.get()) shown_.push_back(shown);
    for (const Drawable* d : list.of(DrawableKind::Sky))
        if (d) atmosphere_.sky(*static_cast<const NightSky*>(d));
    for (const Drawable* d : list.of(DrawableKind::Snow))
        if (d) atmosphere_.snow(*static_cast<const SnowFall*>(d));
    for (const Drawable* d : list.of(DrawableKind::GroundBlob))
        if (d) atmosphere_.groundBlob(*static_cast<const GroundBlob*>(d), worldOf(d->gameObject()), frame);
    frame.lines.resize(linesUsed_);
}

void SceneDrawer::turnPictures(double now) {
    ++frames_;
    // A camera that a RawImage shows draws into its picture; pictures no one shows go.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const bool shown = std::find(shown_.begin(), shown_.end(), it->first) != shown_.end();
        if (!shown || it->second.life != it->first->life())
            it = pictures_.erase(it);
        else
            ++it;
    }
    for (size_t i = 0; i < shown_.size(); ++i) {
        const Camera* camera = shown_[i];
        // Two images may show one camera: its picture takes its turn once a frame.
        if (std::find(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(i), camera) !=
            shown_.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        Picture& p = pictures_[camera];
        if (p.life != camera->life()) {
            p = Picture{};
            p.life = camera->life();
        }
        const bool newSize = !p.targets[0] || p.targets[0]->size() != p.size;
        // Within a hair of the interval counts as due: frames of exactly half of it alternate.
        const bool due = newSize || now - p.drawnAt >= kPictureInterval - 1e-4;
        p.drawsNow = due && drawsThisFrame(camera);
        if (p.drawsNow) p.drawnAt = now;
        if (newSize) {
            // A new size: the old pictures would show stretched, so none stays.
            for (auto& target : p.targets) target.reset();
            p.targets[0] = std::make_unique<RenderTarget>(p.size);
            p.drawing = p.showing = 0;
            p.drawnOn[0] = frames_;
            continue;
        }
        p.showing = p.finishedBy(frames_);
        if (p.drawsNow) {
            p.drawing = p.freeIn(frames_);
            if (!p.targets[p.drawing]) p.targets[p.drawing] = std::make_unique<RenderTarget>(p.size);
            p.drawnOn[p.drawing] = frames_;
        }
    }
}

int SceneDrawer::Picture::finishedBy(uint64_t frame) const {
    int finished = -1, drawnBefore = -1;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        if (!targets[i] || drawnOn[i] >= frame) continue;
        if (drawnOn[i] + 2 <= frame && (finished < 0 || drawnOn[i] > drawnOn[finished])) finished = i;
        if (drawnBefore < 0 || drawnOn[i] > drawnOn[drawnBefore]) drawnBefore = i;
    }
    return finished >= 0 ? finished : drawnBefore >= 0 ? drawnBefore : drawing;
}

int SceneDrawer::Picture::freeIn(uint64_t frame) const {
    int oldest = -1;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        if (!targets[i]) continue;
        if (i == showing || drawnOn[i] + 1 == frame) continue;
        if (oldest < 0 || drawnOn[i] < drawnOn[oldest]) oldest = i;
    }
    if (oldest >= 0) return oldest;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (!targets[i]) return i;
    return showing == 0 ? 1 : 0;
}

void SceneDrawer::orderCameras(Engine& engine, Frame& frame) {
    // A picture resting this frame keeps its camera from drawing.
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                  [&](const FoundCamera& found) {
                                      const auto drawn = pictures_.find(found.camera);
                                      return drawn != pictures_.end() && drawn->second.life == found.camera->life() &&
                                             !drawn->second.drawsNow;
                                  }),
                   cameras_.end());
    for (FoundCamera& found : cameras_) {
        const auto drawn = pictures_.find(found.camera);
        found.view.target = drawn != pictures_.end() && drawn->second.life == found.camera->life()
                                ? drawn->second.targets[drawn->second.drawing].get()
                                : nullptr;
        // A picture shows the camera's whole view.
        if (found.view.target) found.view.viewport = {0, 0, 1, 1};
    }
    // Pictures first, so the UI can show them this frame; then deeper cameras later, on top.
    // Stable (a few cameras, placed one by one), without std::stable_sort's scratch buffer.
    const Scene* active = engine.activeScene();
    const auto before = [active](const FoundCamera& a, const FoundCamera& b) {
        if ((a.view.target != nullptr) != (b.view.target != nullptr)) return a.view.target != nullptr;
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return walkedBefore(a.camera->gameObject(), b.camera->gameObject(), active);
    };
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && before(cameras_[j], cameras_[j - 1]); --j) std::swap(cameras_[j], cameras_[j - 1]);
    for (const FoundCamera& found : cameras_) frame.cameras.push_back(found.view);
}

glm::mat4 SceneDrawer::worldOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (!parent) return object.transform().localMatrix();
    if (parent != lastParent_) {
        lastParent_ = parent;
        lastParentWorld_ = parent->transform().localToWorld();
    }
    return lastParentWorld_ * object.transform().localMatrix();
}

void SceneDrawer::addMesh(const MeshRenderer& r, Frame& frame) {
    DrawItem& item = frame.items.emplace_back();
    item.mesh = r.mesh ? meshes_.mesh(*r.mesh) : meshes_.primitive(r.primitive);
    item.model = worldOf(r.gameObject());
    item.material = drawMaterial(r.material.get());
}

void SceneDrawer::addSkinned(const SkinnedMeshRenderer& s, float time, Frame& frame) {
    if (!s.mesh) return;
    DrawItem& item = frame.items.emplace_back();
    item.mesh = meshes_.mesh(*s.mesh);
    item.model = worldOf(s.gameObject()) * walkPose(s.gameObject().getComponent<Animator>(), time);
    item.material = drawMaterial(s.material.get());
}

void SceneDrawer::addLine(const LineRenderer& l, const glm::mat4& world, Frame& frame) {
    // The frame's lines keep their point lists from frame to frame: a steady scene reuses them.
    if (linesUsed_ == frame.lines.size()) frame.lines.emplace_back();
    LineItem& line = frame.lines[linesUsed_++];
    line.points.clear();
    for (const glm::vec3& p : l.positions)
        line.points.push_back(l.useWorldSpace ? p : glm::vec3(world * glm::vec4(p, 1.0f)));
    line.width = (l.startWidth + l.endWidth) * 0.5f;
    line.colour = rgba(l.color) * (l.material ? rgba(l.material->color) : glm::vec4(1.0f));
    line.layers = 1;
}

void SceneDrawer::addLight(const Light& light, const glm::mat4& world, Frame& frame) {
    if (light.type == LightType::Directional) {
        // A sun in the scene wins over the environment's own.
        frame.lighting.sunDirection = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
        frame.lighting.sunColour = rgb(light.color) * std::max(light.intensity, 0.0f);
        return;
    }
    PointLight p;
    p.position = glm::vec3(world[3]);
    p.colour = rgb(light.color);
    p.intensity = std::max(light.intensity, 0.0f);
    p.range = std::max(light.range, 0.01f);
    frame.lighting.pointLights.push_back(p);
}

void SceneDrawer::useEnvironment(const Environment& env, Frame& frame) {
    frame.lighting.sunDirection = env.sunDirection;
    frame.lighting.sunColour = rgb(env.sunColor);
    frame.lighting.skyAmbient = rgb(env.ambient);
    frame.lighting.groundAmbient = rgb(env.ambient) * 0.7f;
    frame.lighting.fogColour = rgb(env.fogColor);
    frame.lighting.fogStart = env.fogStart;
    frame.lighting.fogEnd = std::max(env.fogEnd, env.fogStart + 0.01f);
}

void SceneDrawer::addCamera(const Camera& cam, const glm::mat4& world) {
    CameraView view;
    view.position = glm::vec3(world[3]);
    view.rotation = glm::normalize(
        glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(world[0])), glm::normalize(glm::vec3(world[1])),
                                 glm::normalize(glm::vec3(world[2])))));
    view.fieldOfView = cam.fieldOfView;
    view.nearClip = cam.nearClip;
    view.farClip = cam.farClip;
    view.orthographic = cam.orthographic;
    view.orthographicSize = cam.orthographicSize;
    view.viewport = {cam.viewport.x, cam.viewport.y, cam.viewport.width, cam.viewport.height};
    view.clearColour = !cam.clearDepthOnly;
    view.background = rgba(cam.background);
    view.fog = cam.fog;
    cameras_.push_back(FoundCamera{&cam, view});
}

}  // namespace jc
