/*
 * Runs the game: advances time, calls component hooks in a fixed order, swaps scenes and tears
 * objects down. An attached component gets a place in a registry; activation wakes it and queues
 * its Start, and the frame loop reaches its hooks through lists of registry places. Loads and
 * destroys asked for by game code are normally parked and carried out at the end of the frame.
 * Hooks and component destructors find the engine through a process-wide current pointer, which
 * must name the right engine before a teardown begins.
 */
#include "engine/core/engine.hpp"

#include "engine/core/game_object.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace jc {

namespace {
Engine* g_current = nullptr;
// Every engine alive, oldest first: when the current one goes, the newest left takes over.
std::vector<Engine*>& liveEngines() {
    // A function-local static is built on first use, so an engine that is itself a static object
    // can register during start-up, and the list outlives it because the list was finished first.
    static std::vector<Engine*> engines;
    return engines;
}
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      store_(options.store ? std::move(options.store) : Store::inMemory()),
      routines_(*this) {
    liveEngines().push_back(this);
    g_current = this;
    persistent_ = std::make_unique<Scene>(*this, kPersistentSceneName);
    // Live from the start, with no builder or awaken pass: a component attached to an active
    // object here wakes at once.
    persistent_->live_ = true;
}

Engine::~Engine() {
    // Scenes go first, while the engine's services still exist for their OnDestroy hooks, which
    // reach this engine as the current one.
    Engine* const before = g_current;
    g_current = this;
    if (active_) {
        while (!active_->roots_.empty()) destroyObjectNow(*active_->roots_.back());
        active_.reset();
    }
    while (!persistent_->roots_.empty()) destroyObjectNow(*persistent_->roots_.back());
    persistent_.reset();
    routines_.purgeDead();
    if (store_) store_->commitNow();
    std::erase(liveEngines(), this);
    // Create A, then B, then step A: destroying B hands the role back to A, which was current
    // before. Destroying A instead leaves B, the newest in the list.
    if (before != this && std::find(liveEngines().begin(), liveEngines().end(), before) != liveEngines().end())
        g_current = before;
    else
        g_current = liveEngines().empty() ? nullptr : liveEngines().back();
}

std::size_t Engine::nextExtensionId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine& Engine::current() {
    if (!g_current) throw ScriptError("no engine is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::setStore(std::unique_ptr<Store> store) {
    if (store_) store_->commitNow();
    store_ = std::move(store);
}

bool Engine::commitNow() { return store_->commitNow(); }

// ---------------------------------------------------------------- frame loop

void Engine::step(float realSeconds) {
    g_current = this;
    inFrame_ = true;
    // A negative step counts as zero, so time cannot run backwards. With 0.02 real seconds and a
    // timeScale of 0.5, game time advances 0.01 and real time 0.02.
    realSeconds = std::max(0.0f, realSeconds);
    time_.unscaledDeltaTime = realSeconds;
    time_.deltaTime = realSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += realSeconds;
    ++time_.frameCount;

    runStarts();
    runPhysics();
    forEachRunning("Update", kHookUpdate, [](Component& c) { c.Update(); });
    timedCalls_.runDue(time_.time + kDueTolerance, [this](Component& target, MethodFn fn, const std::string& name) {
        guarded(&target, name, [&] { fn(target, Arg{}); });
    });
    routines_.runDue(false);
    forEachRunning("LateUpdate", kHookLateUpdate, [](Component& c) { c.LateUpdate(); });
    if (draw_) draw_();
    routines_.runDue(true);
    endOfFrame();
    inFrame_ = false;
}

void Engine::runStarts() {
    // Starting may activate more objects; their components start in this same phase.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared before the checks, so a component found disabled here can be queued again when
        // it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->activeAndEnabled_) continue;
        // Set before the call: a Start that throws is logged and not tried again, and the
        // component still gets its frame hooks.
        c->started_ = true;
        guarded(c, "Start", [c] { c->Start(); });
    }
    startQueue_.clear();
}

template <class Hook>
void Engine::forEachRunning(std::string_view method, std::uint8_t hookBit, Hook hook) {
    // Components added during the walk are appended and not started yet, so they are skipped.
    // The walk goes through the places of the components whose class has the hook, so it never
    // passes the many that have none (meshes, colliders, lights); the hook bits beside the
    // pointers tell the inactive ones without touching them.
    const std::uint8_t wanted = hookBit | kHookActive;
    const std::vector<std::uint32_t>& places = hookPlaces_[hookBit == kHookUpdate       ? 0
                                                           : hookBit == kHookLateUpdate ? 1
                                                                                        : 2];
    for (size_t i = 0; i < places.size(); ++i) {
        const size_t at = places[i];
        // Both bits must be set. Detaching zeroes the bits, so a place left over from a destroyed
        // component fails here, and a component disabled by an earlier hook is skipped within the
        // same pass.
        if ((registryHooks_[at] & wanted) != wanted) continue;
        Component* c = registry_[at];
        if (!c || !c->started_ || !c->activeAndEnabled_) continue;
        guarded(c, method, [&] { hook(*c); });
    }
}

// Spends scaled time in whole fixed steps and carries the remainder over. With a 0.02 s step, a
// 0.05 s frame runs two steps and leaves 0.01; the next such frame has 0.06 to spend and runs
// three. The cap on what one frame adds keeps a long stall from demanding a flood of steps.
// fixedDeltaTime must be above zero, or the loop would not end.
void Engine::runPhysics() {
    const double maxTime = time_.maximumPhysicsTime;
    physicsAccumulator_ += std::min<double>(time_.deltaTime, maxTime);
    const double dt = time_.fixedDeltaTime;
    // A small tolerance keeps 0.02 s frames from drifting to zero or two steps by rounding.
    while (physicsAccumulator_ + 1e-7 >= dt) {
        physicsAccumulator_ -= dt;
        time_.fixedTime += dt;
        forEachRunning("FixedUpdate", kHookFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        if (fixedStepWorld_) fixedStepWorld_->step(time_.fixedDeltaTime);
    }
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

void Engine::endOfFrame() {
    std::string load;
    if (!pendingLoad_.empty()) {
        // Emptied before the load is applied, so a loadScene call made by a hook during that load
        // is kept for the end of the next frame.
        load = std::move(pendingLoad_);
        pendingLoad_.clear();
    } else {
        for (auto it = pendingAsync_.begin(); it != pendingAsync_.end(); ++it) {
            if (it->readyFrame <= time_.frameCount) {
                load = it->name;
                break;
            }
        }
    }
    if (!load.empty()) applySceneLoad(load);

    // Destroying an object takes its queued descendants off the queue with it, so every pointer
    // still queued is alive. Destroys queued by OnDestroy hooks run in this same pass.
    while (!destroyQueue_.empty()) {
        GameObject* go = destroyQueue_.front();
        // Taken off before the destroy, which edits this same queue: OnDestroy hooks may append to
        // it, and pointers into the dying subtree are removed from it.
        destroyQueue_.erase(destroyQueue_.begin());
        destroyObjectNow(*go);
    }
    // Waits for more than 64 holes that also exceed a quarter of the places: with 300 places, 70
    // holes stay and 76 trigger it. The frame's hook walks are over by now, so places may shift.
    if (registryHoles_ > 64 && registryHoles_ * 4 > registry_.size()) compactRegistry();
    store_->endFrame();
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(std::string name, SceneBuilder builder) {
    if (builders_.find(name) == builders_.end()) sceneOrder_.push_back(name);
    builders_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        log_.write(LogLevel::Error, "scene '" + std::string(name) + "' is not in this build; nothing loads");
        return;
    }
    pendingLoad_ = std::string(name);
}

std::shared_ptr<AsyncOperation> Engine::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        log_.write(LogLevel::Error, "scene '" + std::string(name) + "' is not in this build; nothing loads");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Done at the end of the frame after the one that asked, so the old scene runs one more frame.
    pendingAsync_.push_back({std::string(name), op, time_.frameCount + (inFrame_ ? 1 : 2)});
    return op;
}

void Engine::loadSceneNow(std::string_view name) {
    if (!hasScene(name)) {
        log_.write(LogLevel::Error, "scene '" + std::string(name) + "' is not in this build; nothing loads");
        return;
    }
    // The name is copied before the teardown, which may free the text the view points to. The old
    // scene's objects are gone on return, so pointers to them must not be used afterwards.
    applySceneLoad(std::string(name));
}

void Engine::applySceneLoad(const std::string& name) {
    g_current = this;
    if (active_) {
        std::unique_ptr<Scene> old = std::move(active_);
        // Root by root from the end, so a hook that looks objects up finds what is left.
        while (!old->roots_.empty()) destroyObjectNow(*old->roots_.back());
    }
    timedCalls_.purgeDead();
    routines_.purgeDead();
    startQueue_.erase(
        std::remove_if(startQueue_.begin(), startQueue_.end(), [](const Ref<Component>& r) { return !r; }),
        startQueue_.end());
    compactRegistry();

    // The loads this one supersedes will never finish; their handles stay not done. The one
    // being applied is done now.
    std::vector<PendingAsync> pending;
    // Taken after the old scene is down and before the new one is built: requests from the old
    // OnDestroy hooks are superseded too, while those made by the builder or an Awake stay
    // pending.
    pending.swap(pendingAsync_);
    ++sceneLoads_;
    auto scene = std::make_unique<Scene>(*this, name);
    Scene& s = *scene;
    // Made active before it is built, so lookups from the builder reach the new scene. If the
    // builder throws, the error is logged and whatever it had built is still woken.
    active_ = std::move(scene);
    auto it = builders_.find(name);
    guarded(nullptr, "build scene " + name, [&] { it->second(s); });
    awaken(s);
    for (auto& p : pending)
        if (p.name == name) p.op->done_ = true;
    log_.write(LogLevel::Info, "scene '" + name + "' loaded");
}

void Engine::awaken(Scene& scene) {
    scene.live_ = true;
    // A root that makes itself survive loads in its Awake leaves `roots_` while we walk, so walk
    // a copy; objects are only destroyed at the end of the frame, so the pointers stay valid.
    std::vector<GameObject*> roots;
    roots.reserve(scene.roots_.size());
    for (auto& r : scene.roots_) roots.push_back(r.get());
    // While the builder ran nothing was awake, whatever the flags say: mark every object asleep
    // so the walk below wakes each active one, children included.
    std::vector<GameObject*> stack(roots.begin(), roots.end());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // propagateActive skips a child whose flag already matches, so a true left over from
        // building would leave that child's components without their Awake.
        g->activeInHierarchy_ = false;
        for (auto& c : g->children_) stack.push_back(c.get());
    }
    for (GameObject* root : roots)
        if (root->activeSelf_) root->propagateActive(true);
}

void Engine::makePersistent(GameObject& object) {
    if (object.parent_) {
        log_.write(LogLevel::Warning, "only a root object survives scene loads; '" + object.name + "' is a child");
        return;
    }
    Scene& from = *object.scene_;
    if (&from == persistent_.get()) return;
    auto it = std::find_if(from.roots_.begin(), from.roots_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == from.roots_.end()) return;
    // Ownership moves but the object keeps its address, so pointers to it hold. The subtree's
    // scene_ has to change as well, because destroyObjectNow uses it to find the list that owns a
    // root.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.roots_.erase(it);
    owned->moveToScene(*persistent_);
    persistent_->roots_.push_back(std::move(owned));
}

// ---------------------------------------------------------------- lifecycle

void Engine::componentAttached(Component& c) {
    c.registryIndex_ = static_cast<long long>(registry_.size());
    registry_.push_back(&c);
    registryHooks_.push_back(c.frameHooks_ | (c.activeAndEnabled_ ? kHookActive : 0));
    listHooks(registry_.size() - 1);
}

void Engine::listHooks(size_t place) {
    const std::uint8_t hooks = registryHooks_[place];
    const FrameHook order[3] = {kHookUpdate, kHookLateUpdate, kHookFixedUpdate};
    for (size_t h = 0; h < 3; ++h)
        if (hooks & order[h]) hookPlaces_[h].push_back(static_cast<std::uint32_t>(place));
}

void Engine::markActive(const Component& c, bool active) {
    if (c.registryIndex_ < 0 || static_cast<size_t>(c.registryIndex_) >= registry_.size()) return;
    std::uint8_t& bits = registryHooks_[static_cast<size_t>(c.registryIndex_)];
    bits = active ? bits | kHookActive : bits & static_cast<std::uint8_t>(~kHookActive);
}

// Leaves a hole and shifts nothing, because a hook walk may be under way and relies on places
// staying put. compactRegistry closes the holes later.
void Engine::componentDetached(Component& c) {
    if (c.registryIndex_ >= 0 && static_cast<size_t>(c.registryIndex_) < registry_.size() &&
        registry_[static_cast<size_t>(c.registryIndex_)] == &c) {
        registry_[static_cast<size_t>(c.registryIndex_)] = nullptr;
        registryHooks_[static_cast<size_t>(c.registryIndex_)] = 0;
        ++registryHoles_;
    }
    c.registryIndex_ = -1;
}

// Slides the remaining entries down over the holes in one pass, keeping their order and with it
// the order in which hooks run. [A, null, B] becomes [A, B], and B's registryIndex_ goes from 2 to
// 1. hookPlaces_ stores places, so its lists are rebuilt from the new ones.
void Engine::compactRegistry() {
    size_t w = 0;
    for (size_t r = 0; r < registry_.size(); ++r) {
        if (!registry_[r]) continue;
        registry_[w] = registry_[r];
        registryHooks_[w] = registryHooks_[r];
        registry_[w]->registryIndex_ = static_cast<long long>(w);
        ++w;
    }
    registry_.resize(w);
    registryHooks_.resize(w);
    registryHoles_ = 0;
    for (auto& places : hookPlaces_) places.clear();
    for (size_t place = 0; place < w; ++place) listHooks(place);
}

void Engine::activateComponent(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so an Awake that throws or toggles its own object is not run a
        // second time.
        c.awoken_ = true;
        guarded(&c, "Awake", [&] { c.Awake(); });
        if (!c.owner_->activeInHierarchy_) return;  // Awake deactivated or destroyed its object
    }
    // Tested after Awake: a disabled Behaviour is awake but gets no OnEnable or Start yet, and one
    // that disables itself in Awake stops here.
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->enabled_) return;
    // Already true when Awake switched its object off and on again, since the nested call did the
    // activation.
    if (c.activeAndEnabled_) return;
    c.activeAndEnabled_ = true;
    markActive(c, true);
    guarded(&c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void Engine::deactivateComponent(Component& c, bool objectDeactivated) {
    // Comes before the early return, since a disabled Behaviour may still have routines running
    // and they must end when its object is switched off.
    if (objectDeactivated) routines_.stopAll(c);
    if (!c.activeAndEnabled_) return;
    c.activeAndEnabled_ = false;
    markActive(c, false);
    guarded(&c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::queueDestroy(GameObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(&object);
}

void Engine::destroyObjectNow(GameObject& object) {
    if (object.activeInHierarchy_ && object.scene_->live_) object.propagateActive(false);
    // OnDestroy for every awake component of the subtree, children before parents.
    std::vector<GameObject*> order;
    // The walk lists parents ahead of their descendants and is then read backwards. For P with
    // children A and B, and A1 under A, order is P, B, A, A1, so OnDestroy runs on A1, A, B, P.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        for (auto& c : g->children_) stack.push_back(c.get());
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (size_t i = 0; i < (*it)->components_.size(); ++i) {
            Component& c = *(*it)->components_[i];
            if (c.awoken_) guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    // Flagged before the queue is purged, so a destroy call made by a destructor below finds the
    // flag set and cannot put a dying object back.
    for (GameObject* g : order) g->destroyQueued_ = true;
    // Remove the queued pointers to this subtree before the memory goes.
    destroyQueue_.erase(
        std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                       [&](GameObject* q) { return std::find(order.begin(), order.end(), q) != order.end(); }),
        destroyQueue_.end());
    // Looked up after the hooks, which may have changed the list or moved the object to the
    // persistent scene.
    auto& owner = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != owner.end()) owner.erase(it);
}

// ---------------------------------------------------------------- lookup and messages

namespace {
// Searches depth first, an object before its children, and looks below objects that do not match
// themselves.
GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name, bool activeOnly) {
    for (const auto& g : list) {
        if ((!activeOnly || g->activeInHierarchy()) && g->name == name) return g.get();
        if (GameObject* f = findIn(g->children(), name, activeOnly)) return f;
    }
    return nullptr;
}
void collectTag(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag,
                std::vector<GameObject*>& out) {
    for (const auto& g : list) {
        if (g->activeInHierarchy() && g->tag == tag) out.push_back(g.get());
        collectTag(g->children(), tag, out);
    }
}
}  // namespace

GameObject* Engine::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (Scene* s : {active_.get(), persistent_.get()}) {
            if (!s) continue;
            if (GameObject* g = s->findPath(nameOrPath); g && g->activeInHierarchy()) return g;
        }
        return nullptr;
    }
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        if (GameObject* g = findIn(s->roots_, nameOrPath, true)) return g;
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (active_) collectTag(active_->roots_, tag, out);
    collectTag(persistent_->roots_, tag, out);
    return out;
}

int Engine::sendMessageTo(std::string_view objectName, std::string_view method, const Arg& arg) {
    GameObject* target = nullptr;
    // Unlike find, this takes the persistent scene first and counts inactive objects: with an
    // active 'HUD' in both scenes, find returns the active scene's and the message goes to the
    // persistent one.
    for (Scene* s : {persistent_.get(), active_.get()}) {
        if (!s) continue;
        if ((target = findIn(s->roots_, objectName, false))) break;
    }
    if (!target) {
        log_.write(LogLevel::Warning,
                   "message " + std::string(method) + " for '" + std::string(objectName) + "': no such object");
        return 0;
    }
    return sendMessage(*target, method, arg);
}

bool Engine::callMethod(Component& target, std::string_view method, const Arg& arg) {
    MethodFn fn = target.methods().find(method);
    if (!fn) {
        log_.write(LogLevel::Error, std::string(method) + " is not a method of " + std::string(target.typeName()));
        return false;
    }
    return guarded(&target, method, [&] { fn(target, arg); });
}

void Engine::reportScriptError(const Component* where, std::string_view method, std::string_view what) {
    // Builds text such as: script error in Door.Open on 'Hall/Door': jammed. With no component, as
    // when a scene is built, the name of the step stands alone.
    std::string text = "script error in ";
    if (where) {
        text += std::string(where->typeName()) + "." + std::string(method);
        if (where->life()->target) text += " on '" + where->gameObject().path() + "'";
    } else {
        text += std::string(method);
    }
    text += ": ";
    text += what;
    log_.write(LogLevel::Error, std::move(text));
}

}  // namespace jc
