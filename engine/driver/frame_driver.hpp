#pragma once
// Steps an engine by hand with exact frame times, finds objects and components by path and
// presses buttons: what tests, benchmarks and the headless app run on.
#include "engine/engine.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jc {

class FrameDriver {
public:
    explicit FrameDriver(Engine& engine, float frameSeconds = 1.0f / 60.0f) : engine_(&engine), dt_(frameSeconds) {}

    Engine& engine() { return *engine_; }
    float frameSeconds() const { return dt_; }
    void setFrameSeconds(float dt) { dt_ = dt; }

    void load(std::string_view scene) { engine_->loadSceneNow(scene); }
    void step(int frames = 1) { step(frames, dt_); }
    void step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) engine_->step(dt);
    }
    // Steps whole frames until `seconds` of real time have gone by.
    void runFor(double seconds) {
        const int frames = static_cast<int>(seconds / dt_ + 0.5);
        step(frames);
    }
    // Steps until the condition holds; false if it did not within `maxSeconds`.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds) {
        const int frames = static_cast<int>(maxSeconds / dt_ + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            engine_->step(dt_);
        }
        return condition();
    }

    // An object by path from a root of the active or persistent scene, active or not.
    GameObject* tryObject(std::string_view path) const {
        if (Scene* s = engine_->activeScene())
            if (GameObject* g = s->findPath(path)) return g;
        return engine_->persistentScene().findPath(path);
    }
    GameObject& object(std::string_view path) const {
        if (GameObject* g = tryObject(path)) return *g;
        throw std::runtime_error("no object at '" + std::string(path) + "' in scene '" + engine_->activeSceneName() +
                                 "'");
    }
    template <class T>
    T& component(std::string_view path) const {
        if (T* c = object(path).getComponent<T>()) return *c;
        throw std::runtime_error("the object at '" + std::string(path) + "' has no such component");
    }
    bool isActive(std::string_view path) const { return object(path).activeInHierarchy(); }
    // Taps the button at that path; false when the button ignored the tap.
    bool press(std::string_view path) { return component<Button>(path).press(); }
    void pointerDown(std::string_view path) { component<EventTrigger>(path).pointerDown(); }
    void pointerUp(std::string_view path) { component<EventTrigger>(path).pointerUp(); }

private:
    Engine* engine_;
    float dt_;
};

}  // namespace jc
