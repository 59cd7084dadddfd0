#pragma once
// Placeholder for the physics world: the frame loop steps it once per physics step.
namespace jc {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(&engine) {}
    // Moves the bodies by one step of `dt` seconds and sends the trigger events.
    void step(float dt);

private:
    Engine* engine_;
};

} // namespace jc
