/*
 * Builds and owns a scene's object tree: create attaches each new object to its parent or the root
 * list, and findPath resolves slash-separated names.
 */
#include "engine/core/scene.hpp"

#include "engine/core/engine.hpp"

namespace jc {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::create(std::string objectName, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(objectName));
    GameObject& go = *owned;
    if (parent) {
        go.scene_ = parent->scene_;
        go.parent_ = parent;
        // A child of an inactive parent therefore starts inactive in the hierarchy.
        go.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return go;
}

GameObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name, so a failed descent moves on to the next match.
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace jc
