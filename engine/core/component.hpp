#pragma once
// Components and their lifecycle hooks. Game components derive from Behaviour.
//
// Hooks, each optional, all on the main thread:
// - Awake: once, when the object is first active in the hierarchy: at scene load if it is
//   active then, else at its first activation. "When the component is created" means this.
// - OnEnable / OnDisable: each time the component becomes active-and-enabled / stops being so
//   (object activation, Behaviour::setEnabled, scene unload).
// - Start: once, in the start phase of the first frame in which the component is
//   active-and-enabled; always before its first Update.
// - FixedUpdate: every physics step (0.02 s of scaled time), after Start.
// - Update: every frame; LateUpdate: every frame, after all Updates, timed calls and routines.
// - OnTriggerEnter: a collider entered this component's trigger volume (physics step).
// - OnDestroy: the object is destroyed (Destroy or scene unload), if Awake ran.
// A disabled Behaviour gets no Start/Update/LateUpdate/FixedUpdate, but its timed calls and
// routines go on; deactivating its object stops its routines.
#include "engine/core/method_table.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace jc {

class GameObject;
class Transform;
class Collider;
class Engine;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    // The class name for logs, and the methods callable by name (see JC_COMPONENT).
    virtual std::string_view typeName() const { return "Component"; }
    virtual const MethodTable& methods() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDestroy() {}

    // The object is active in the hierarchy and, for a Behaviour, it is enabled.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Calls a method of this component's method table by name after `delay` seconds of scaled
    // time. Runs even while the object is inactive; dies with the component. An unknown name is
    // logged and nothing is scheduled.
    void invoke(std::string_view method, float delay);
    // The same, first after `first` seconds and then every `period` seconds.
    void invokeRepeating(std::string_view method, float first, float period);
    void cancelInvoke();  // every pending timed call of this component
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    // Starts a routine owned by this component: runs it to its first wait at once.
    void startRoutine(Routine routine, std::string_view name = "routine");
    void stopAllRoutines();

    template <class T>
    T* getComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;

    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool activeAndEnabled_ = false;  // OnEnable has run without OnDisable since
    bool started_ = false;
    bool startQueued_ = false;
    long long registryIndex_ = -1;
    // Which per-frame hooks the component's class overrides (FrameHook bits), set when it is
    // added; the frame loop walks only the components a hook concerns.
    std::uint8_t frameHooks_ = 0xff;
};

// The per-frame hooks, as bits of Component::frameHooks_.
enum FrameHook : std::uint8_t { kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4 };
// Beside those bits the frame loop keeps whether the component is active and enabled, so its
// walks pass the inactive ones (the other levels' arrows, the carts not chosen) untouched.
inline constexpr std::uint8_t kHookActive = 0x80;

// The hooks class T overrides: a member pointer keeps Component's type unless some class on the
// way to T declares its own.
template <class T>
constexpr std::uint8_t frameHooksOf() {
    return (std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0 : kHookUpdate) |
           (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()> ? 0 : kHookLateUpdate) |
           (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ? 0 : kHookFixedUpdate);
}

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Enabling an active component runs OnEnable (and queues Start the first time); disabling
    // runs OnDisable.
    void setEnabled(bool value);

private:
    friend class Engine;
    bool enabled_ = true;
};

}  // namespace jc
