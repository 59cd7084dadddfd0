#pragma once
// The engine: scenes, the frame loop, time, timed calls, routines, and the services game code
// reaches through it (store, log, random numbers, clock, audio and resource models).
//
// One frame, `Engine::step(realSeconds)`, in this order:
//
//   step
//   ├─ advance time (scaled by timeScale; real time as given)
//   ├─ start phase: Start of every component that is active-and-enabled and has not started;
//   │    components activated during this phase start in it too
//   ├─ physics: as many 0.02 s steps as the scaled time allows (at most 0.25 s a frame), each
//   │    ├─ FixedUpdate of every started, active-and-enabled component
//   │    └─ PhysicsWorld::step: move bodies, resolve contacts, OnTriggerEnter
//   ├─ Update of every started, active-and-enabled component, in creation order
//   ├─ timed calls that are due (scaled time), in due order
//   ├─ routines whose wait is over (except end-of-frame waits)
//   ├─ LateUpdate
//   ├─ draw (the frontend's callback; nothing headless)
//   ├─ end-of-frame routines
//   └─ end of frame: apply a pending scene load (destroying the old scene with its timed calls
//        and routines, building and waking the new one), destroy queued objects, hand this
//        frame's store writes to the store's writer
//
// Every hook, timed call, routine step, message and button handler runs inside the script-error
// boundary: an exception it raises is logged with the component and method, and the frame goes on.
#include "engine/core/clock.hpp"
#include "engine/core/fixed_step_world.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine_runner.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/timed_calls.hpp"
#include "engine/store/store.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace jc {

class PhysicsWorld;
class ResourceStore;
struct AudioState;

struct EngineOptions {
    std::uint64_t seed = 1;
    std::unique_ptr<Store> store;       // in memory when null
    std::unique_ptr<LocalClock> clock;  // the system clock when null
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine game code runs in: the one stepping, else the newest one alive (destroying an
    // engine gives the role back to the one before it). ScriptError when none exists.
    static Engine& current();
    static bool exists();

    // ---- frame loop
    void step(float realSeconds);
    void setDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }

    // ---- scenes
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    const std::vector<std::string>& sceneNames() const { return sceneOrder_; }
    // Replaces the active scene at the end of this frame. Unknown names are logged and ignored.
    void loadScene(std::string_view name);
    // The same, when the load completes at the end of the next frame; until then the old scene
    // runs on. Null for an unknown name.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    // Builds and wakes a scene now, replacing the current one (start-up, tests).
    void loadSceneNow(std::string_view name);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }
    // How many scene loads have been applied since start.
    std::uint64_t sceneLoadCount() const { return sceneLoads_; }

    // ---- lookup and messages
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // SendMessage to the first object of that name, active or not; 0 when none.
    int sendMessageTo(std::string_view objectName, std::string_view method, const Arg& arg = {});
    // Calls one method by name on one component, inside the error boundary.
    bool callMethod(Component& target, std::string_view method, const Arg& arg = {});

    // ---- the error boundary: runs `fn`, logging a ScriptError or other exception with where.
    template <class Fn>
    bool guarded(const Component* where, std::string_view method, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            reportScriptError(where, method, e.what());
            return false;
        }
    }
    void reportScriptError(const Component* where, std::string_view method, std::string_view what);

    // ---- services
    TimeState& time() { return time_; }
    LogBook& log() { return log_; }
    RandomSource& random() { return random_; }
    LocalClock& clock() { return *clock_; }
    void setClock(std::unique_ptr<LocalClock> clock) { clock_ = std::move(clock); }
    Store& store() { return *store_; }
    void setStore(std::unique_ptr<Store> store);
    // The physics world, the audio model and the sprites: each is made on first use and lives
    // as long as the engine; each is defined with its subsystem (engine/physics, engine/audio,
    // engine/resources), which the core does not include.
    PhysicsWorld& physics();
    AudioState& audio();
    ResourceStore& resources();
    // The world the frame loop steps after FixedUpdate; null for none.
    void setFixedStepWorld(FixedStepWorld* world) { fixedStepWorld_ = world; }
    TimedCalls& timedCalls() { return timedCalls_; }
    // Components alive, and how many of them have a per-frame hook (FrameHook bit), for the
    // benchmarks' figures.
    size_t componentCount() const { return registry_.size() - registryHoles_; }
    size_t hookedCount(std::uint8_t hookBit) const {
        size_t n = 0;
        for (std::uint8_t h : registryHooks_) n += (h & hookBit) ? 1 : 0;  // active or not
        return n;
    }
    RoutineRunner& routines() { return routines_; }

    // Commits the store synchronously: quitting, going to the background. False when the save
    // file could not be written (see Store::commitNow).
    bool commitNow();
    // Asks the app to quit after this frame; the window or headless loop stops and saves.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Per-engine state of a platform layer (the on-screen controls), made on first use (from
    // this engine when T takes one) and destroyed with the engine after its scenes, so nothing
    // carries over from one engine to the next.
    template <class T>
    T& extension() {
        // By a number each type draws once, not by its type_index: the game reaches its
        // per-engine values through here many times a frame, and ordering type names costs a
        // string compare each time.
        static const std::size_t id = nextExtensionId();
        if (id >= extensions_.size()) extensions_.resize(id + 1);
        std::shared_ptr<void>& slot = extensions_[id];
        if (!slot) {
            if constexpr (std::is_constructible_v<T, Engine&>)
                slot = std::make_shared<T>(*this);
            else
                slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

private:
    // The lifecycle internals: only objects and components drive them.
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend void destroy(GameObject& object);
    friend void dontDestroyOnLoad(GameObject& object);
    void componentAttached(Component& c);
    void componentDetached(Component& c);
    void activateComponent(Component& c);
    // Object deactivation also stops the component's routines; disabling a Behaviour does not.
    void deactivateComponent(Component& c, bool objectDeactivated);
    void queueDestroy(GameObject& object);
    void makePersistent(GameObject& object);

    void runStarts();
    void runPhysics();
    template <class Hook>
    void forEachRunning(std::string_view method, std::uint8_t hookBit, Hook hook);
    // Keeps the frame loop's copy of a component's active-and-enabled state.
    void markActive(const Component& c, bool active);
    void endOfFrame();
    void applySceneLoad(const std::string& name);
    void awaken(Scene& scene);
    void destroyObjectNow(GameObject& object);
    void compactRegistry();

    TimeState time_;
    LogBook log_;
    RandomSource random_;
    std::unique_ptr<LocalClock> clock_;
    std::unique_ptr<Store> store_;
    TimedCalls timedCalls_;
    RoutineRunner routines_;
    std::function<void()> draw_;
    FixedStepWorld* fixedStepWorld_ = nullptr;
    static std::size_t nextExtensionId();
    std::vector<std::shared_ptr<void>> extensions_;  // by extension id; empty where unused

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<std::string> sceneOrder_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    struct PendingAsync {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        std::uint64_t readyFrame;
    };
    std::vector<PendingAsync> pendingAsync_;
    std::vector<GameObject*> destroyQueue_;

    std::vector<Component*> registry_;
    std::vector<std::uint8_t> registryHooks_;  // frameHooks_ of each registry_ entry
    // For each frame hook (Update, LateUpdate, FixedUpdate), the registry places of the
    // components whose class has it, in registry order; a place emptied since still shows in it.
    std::array<std::vector<std::uint32_t>, 3> hookPlaces_;
    void listHooks(size_t place);
    size_t registryHoles_ = 0;
    std::vector<Ref<Component>> startQueue_;
    double physicsAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    std::uint64_t sceneLoads_ = 0;
};

}  // namespace jc
