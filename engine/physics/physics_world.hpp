#pragma once
// The physics world of one engine: the registered bodies and colliders, stepped once per
// physics step (0.02 s) after every component's FixedUpdate.
//
// One step, in this order:
//   1. every collider whose transform (or a parent's) was assigned a pose or a parent, or whose
//      settings or enabled state changed, since the last step gets its world shape again: this
//      is how colliders moved by their transform (traffic, the daily wheel's segments) take part.
//      The world watches each transform of a collider's chain up to the root, and a write tells
//      it which colliders it moves, so a step costs what moved, not what stands; re-assigning
//      the same pose or setting only remakes the same shape;
//   2. each non-kinematic body, in the order the bodies were enabled: drag, then its velocity
//      moves it in small enough slices not to jump through a wall, and after each slice it is
//      pushed out of the solid colliders it overlaps in the ground plane, losing the part of its
//      velocity that went into them (so a cart slides along a wall);
//   3. triggers: every pair (trigger, other collider) that overlaps now and did not at the last
//      step is an entry. Pairs where neither side changed keep their state, so staying inside
//      sends nothing more; leaving and coming back sends another entry; a collider switched off
//      or deactivated drops its pairs, and on again counts as a new entry;
//   4. the entries, ordered by when the trigger and then the other collider were enabled: each
//      active-and-enabled component of the trigger's object gets OnTriggerEnter(other), inside
//      the error boundary. An entry whose trigger or collider went away meanwhile is dropped.
//
// Same inputs, same results, bit for bit: nothing is ordered by address, only by when things
// were enabled. Solids of one body never meet each other, nor its own triggers.
#include "engine/core/fixed_step_world.hpp"
#include "engine/core/pose_watcher.hpp"
#include "engine/physics/collider.hpp"

#include <cstddef>
#include <memory>
#include <optional>

namespace jc {

class Engine;
class Rigidbody;

class PhysicsWorld final : public FixedStepWorld, public PoseWatcher {
public:
    // Made by Engine::physics() on first use; the engine's frame loop then steps it.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Moves the bodies by one step of `dt` seconds and sends the trigger events.
    void step(float dt) override;

    // A solid whose top is at most this far above a body's bottom does not stop it (kerbs).
    float stepHeight = 0.25f;

    std::size_t colliderCount() const;
    std::size_t bodyCount() const;

    // ---- used by the components as they are switched on and off
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    // A collider's trigger flag, centre, size or radius was assigned.
    void settingChanged(Collider& collider);
    Bounds boundsOf(const Collider& collider) const;

    // How far along the segment from `from` to `to` (0 to 1) it first enters a solid collider
    // that belongs to no body (the town's walls and houses, as of the last step); nothing when
    // it meets none. A segment that starts inside one is in it at 0.
    std::optional<float> firstStaticHit(glm::vec3 from, glm::vec3 to) const;

private:
    // The transforms of the colliders' chains tell of their writes here.
    void poseWritten(Transform& transform) override;
    void parentChanged(Transform& transform) override;
    void transformGone(Transform& transform) override;

    struct State;
    Engine* engine_;
    std::unique_ptr<State> s_;
};

}  // namespace jc
