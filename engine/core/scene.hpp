#pragma once
// A scene: the root objects built by one scene builder, created and destroyed together.
#include "engine/core/game_object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jc {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    // True once the builder has finished and the objects are awake.
    bool isLive() const { return live_; }

    // Creates a root object (or a child of `parent`), active.
    GameObject& create(std::string objectName, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // An object by path from a root ("Canvas/CallPanel"), active or not.
    GameObject* findPath(std::string_view path) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool live_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// The handle of an asynchronous load: done once the new scene has replaced the old one.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.9f; }

private:
    friend class Engine;
    bool done_ = false;
};

}  // namespace jc
