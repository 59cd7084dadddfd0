/*
 * Keeps the object tree and its components in step with the engine. Switching an object on or off
 * travels down the tree, and in a live scene it makes the engine run the matching component hooks;
 * in a scene still being built only the flags change. Components reach timed calls, routines and
 * the log through their owner's scene, so they must be attached first. Methods called by name are
 * resolved through a component's method table.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace jc {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor never sees a half-gone child.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

Engine& GameObject::engine() const { return scene_->engine(); }

// activeSelf_ is the object's own wish, activeInHierarchy_ the result with its parents counted in.
// Setting a child active under an inactive parent records the wish and runs no hooks; the child
// wakes when the parent's activation reaches it.
void GameObject::setActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    const bool now = value && parentActive;
    if (now != activeInHierarchy_) propagateActive(now);
}

void GameObject::propagateActive(bool active) {
    activeInHierarchy_ = active;
    if (scene_->live_) {
        Engine& e = engine();
        // Index loops: a hook may add components or children while we walk.
        for (size_t i = 0; i < components_.size(); ++i) {
            // The hook's own setActive has already walked the components in the other direction,
            // so going on here would undo part of its work.
            if (activeInHierarchy_ != active) return;  // a hook flipped us back
            if (active)
                e.activateComponent(*components_[i]);
            else
                e.deactivateComponent(*components_[i], true);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        if (child.activeSelf_ && child.activeInHierarchy_ != active) child.propagateActive(active);
    }
}

// Changes the scene pointers of the subtree and nothing else; the caller moves the owning pointer
// between the root lists.
void GameObject::moveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& c : children_) c->moveToScene(scene);
}

GameObject& GameObject::createChild(std::string childName) { return scene_->create(std::move(childName), this); }

// The order matters: owner_ is needed to reach the engine, and the registry place must exist
// before activation marks it active. In a live scene Awake and OnEnable have run by the time this
// returns, while Start waits for the start phase. In a scene still being built, awaken does the
// waking.
void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    Engine& e = engine();
    e.componentAttached(c);
    if (scene_->live_ && activeInHierarchy_) e.activateComponent(c);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

GameObject* GameObject::find(std::string_view nameOrPath) { return Engine::current().find(nameOrPath); }
GameObject* GameObject::findWithTag(std::string_view t) { return Engine::current().findWithTag(t); }
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view t) {
    return Engine::current().findAllWithTag(t);
}

void destroy(GameObject& object) { object.engine().queueDestroy(object); }
void dontDestroyOnLoad(GameObject& object) { object.engine().makePersistent(object); }

int sendMessage(GameObject& object, std::string_view method, const Arg& arg) {
    Engine& e = object.engine();
    int received = 0;
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        MethodFn fn = c.methods().find(method);
        if (!fn) continue;
        // Counts components that have the method, so one whose call throws is included, as are
        // disabled ones.
        ++received;
        e.guarded(&c, method, [&] { fn(c, arg); });
    }
    if (received == 0)
        e.log().write(LogLevel::Warning,
                      "SendMessage " + std::string(method) + " has no receiver on '" + object.name + "'");
    return received;
}

// ---- Component

Component::~Component() {
    if (owner_ && Engine::exists()) Engine::current().componentDetached(*this);
}

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

const MethodTable& Component::methods() const {
    static const MethodTable empty{};
    return empty;
}

void Component::invoke(std::string_view method, float delay) { invokeRepeating(method, delay, -1.0f); }

void Component::invokeRepeating(std::string_view method, float first, float period) {
    Engine& e = engine();
    // The name is resolved now, so a wrong one is logged when the call is scheduled and not when
    // it falls due. At game time 12, a first delay of 1.5 gives 13.5, and a negative delay gives
    // 12.
    MethodFn fn = methods().find(method);
    if (!fn) {
        e.log().write(LogLevel::Error, "timed call " + std::string(method) + " is not a method of " +
                                           std::string(typeName()) + " on '" + owner_->name + "'");
        return;
    }
    e.timedCalls().schedule(*this, fn, std::string(method), e.time().time + std::max(0.0f, first), period);
}

void Component::cancelInvoke() { engine().timedCalls().cancel(*this, nullptr); }
void Component::cancelInvoke(std::string_view method) {
    const std::string name(method);
    engine().timedCalls().cancel(*this, &name);
}
bool Component::isInvoking(std::string_view method) const { return engine().timedCalls().pending(*this, method); }

void Component::startRoutine(Routine routine, std::string_view name) {
    engine().routines().start(*this, std::move(routine), std::string(name));
}
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject& go = gameObject();
    // The new flag is enough in these cases, because activateComponent reads enabled_ when the
    // object wakes or is switched on. When the hooks do run, disabling leaves the component's
    // routines going.
    if (!go.scene().isLive() || !go.activeInHierarchy() || !awoken_) return;
    if (value)
        engine().activateComponent(*this);
    else
        engine().deactivateComponent(*this, false);
}

}  // namespace jc
