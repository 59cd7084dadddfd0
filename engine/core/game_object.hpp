#pragma once
// Scene objects: a name, a tag, an active flag, a transform, children and components.
#include "engine/core/component.hpp"
#include "engine/core/method_table.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

class Scene;
class Engine;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable on the components that become active,
    // children included, before it returns; deactivating runs OnDisable and stops routines.
    void setActive(bool value);

    // Creates a child object, active, at the parent's origin.
    GameObject& createChild(std::string childName);

    // Adds a component. On an object that is live and active, Awake and OnEnable run at once.
    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        ref.frameHooks_ = frameHooksOf<T>();
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object's or the first descendant's (depth first), inactive ones too if asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // "Canvas/CallPanel/Answer" from the scene root.
    std::string path() const;

    // The first active object of that name (or path "A/B") in the loaded scenes.
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->template collect<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> component);
    void propagateActive(bool active);
    void moveToScene(Scene& scene);

    Scene* scene_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

// Destroys the object with its children and components at the end of the frame.
void destroy(GameObject& object);
// Keeps a root object (and its children) alive across scene loads.
void dontDestroyOnLoad(GameObject& object);
// Calls the method on every component of the object whose method table has it. Returns how
// many received it; none is logged.
int sendMessage(GameObject& object, std::string_view method, const Arg& arg = {});

}  // namespace jc
