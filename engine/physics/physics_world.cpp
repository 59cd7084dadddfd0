/*
 * Steps the bodies and colliders and reports trigger entries. Between steps, pose writes, parent
 * changes and setting changes only queue the slots concerned. `step` then refreshes the queued
 * shapes and their grid places, relinks colliders to bodies if needed, moves each body in slices
 * while pushing it out of solids, and tests changed colliders for new overlaps. Hooks run last,
 * from a separate list. Slots index both `entries` and the grid and are reused, while serials rise
 * with each registration and give a repeatable order.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/broad_phase.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/shapes.hpp"
#include "engine/physics/sphere_collider.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace jc {

using physics::Aabb;
using physics::Footprint;
using physics::WorldShape;

namespace {

bool finiteVec(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A transform of some collider's chain, and the colliders whose chain holds it: a write to it
// moves them all. A transform already destroyed is null until the last of them lets go.
struct Watch {
    Transform* transform = nullptr;
    std::vector<std::uint32_t> slots;
};

struct Entry {
    Collider* collider = nullptr;  // null: a free slot
    BoxCollider* box = nullptr;
    SphereCollider* sphere = nullptr;
    std::uint32_t serial = 0;
    Rigidbody* body = nullptr;
    std::vector<std::uint32_t> chain;  // the watches of its object and each parent up to the root
    bool trigger = false;
    bool known = false;   // chain and shape computed at least once
    bool queued = false;  // in the list of colliders to refresh at the next step
    bool relink = true;   // its chain must be made again (new, or a parent changed)
    bool dirty = false;   // new or changed since the last trigger pass
    WorldShape shape;
    Footprint foot;
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    std::vector<std::uint32_t> solids;  // its solid colliders' slots, by serial
    std::vector<std::uint32_t> all;     // every collider's slot, by serial
};

struct Pair {
    std::uint64_t key = 0;  // trigger serial, then other serial: the order entries are sent in
    std::uint32_t trigger = 0;
    std::uint32_t other = 0;
};

bool byKey(const Pair& a, const Pair& b) { return a.key < b.key; }

constexpr int kMaxSlices = 8;
// A push out of one solid can move the body into another, as in a corner, so contacts are tried up
// to four times a slice, ending early once a pass moves nothing.
constexpr int kContactPasses = 4;

}  // namespace

struct PhysicsWorld::State {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeSlots;
    std::vector<BodyEntry> bodies;  // in the order they were enabled
    physics::BroadPhase grid;
    std::vector<Pair> pairs;  // overlapping now, sorted by key
    std::uint32_t nextSerial = 1;
    // Set when colliders or bodies come or go in a way that may change who belongs to whom; the
    // next step then rebuilds the lists in `bodies`.
    bool attachmentsDirty = true;
    PoseWatcher* self = nullptr;  // the world, as the transforms know it
    std::vector<Watch> watches;
    std::vector<std::uint32_t> freeWatches;
    // Colliders to refresh at the next step, and those refreshed since the last trigger pass;
    // either may hold a slot twice or one since emptied, which the flags tell.
    std::vector<std::uint32_t> queue, dirty;

    // Scratch space kept between steps.
    std::vector<std::uint32_t> candidates;
    // `fresh` holds the pairs found in this pass, `merged` becomes the next `pairs`, and `events`
    // keeps the fresh pairs that were not overlapping before, for `step` to deliver.
    std::vector<Pair> fresh, merged, events;
    std::vector<WorldShape> bodyShapes;
    std::vector<Footprint> bodyFeet;

    void enqueue(std::uint32_t slot);
    void enqueueWatchers(const Transform& t, bool relink);
    std::uint32_t watch(Transform& t, std::uint32_t slot);
    void unwatch(std::uint32_t id, std::uint32_t slot);
    void rechain(Entry& e, std::uint32_t slot);
    void refreshQueued();
    void refresh(Entry& e, std::uint32_t slot);
    WorldShape shapeNow(const Entry& e) const;
    void relink();
    void integrate(BodyEntry& b, float dt, float stepHeight);
    // How many slices a step of the body is cut into, so it cannot skip a wall.
    int slicesFor(const BodyEntry& b, glm::vec3 v, float dt) const;
    // The body's solids as they stand now, into bodyShapes and bodyFeet; false when the box
    // round them is not finite.
    bool gatherShapes(const BodyEntry& b, Aabb& around);
    // One pass pushing the body out of the solids it overlaps (not stepping over), and taking
    // from its velocity what points into them; whether it moved.
    bool pushOut(const Rigidbody& rb, Transform& t, Aabb& around, glm::vec3& v, float stepHeight);
    void triggerPass();
};

// ---------------------------------------------------------------- change detection

void PhysicsWorld::State::enqueue(std::uint32_t slot) {
    Entry& e = entries[slot];
    if (!e.collider || e.queued) return;
    e.queued = true;
    queue.push_back(slot);
}

void PhysicsWorld::State::enqueueWatchers(const Transform& t, bool relink) {
    for (std::uint32_t slot : watches[t.watchId()].slots) {
        if (relink) entries[slot].relink = true;
        enqueue(slot);
    }
}

// Transforms are shared: a parent above three colliders has one watch holding three slots. Only a
// transform this world does not yet watch gets an id, from the free list if possible; otherwise
// its current id is used. Each call must be matched by one `unwatch`.
std::uint32_t PhysicsWorld::State::watch(Transform& t, std::uint32_t slot) {
    std::uint32_t id = t.watchId();
    if (t.watcher() != self) {
        if (!freeWatches.empty()) {
            id = freeWatches.back();
            freeWatches.pop_back();
        } else {
            id = static_cast<std::uint32_t>(watches.size());
            watches.emplace_back();
        }
        watches[id].transform = &t;
        t.setWatcher(self, id);
    }
    watches[id].slots.push_back(slot);
    return id;
}

void PhysicsWorld::State::unwatch(std::uint32_t id, std::uint32_t slot) {
    Watch& w = watches[id];
    if (const auto it = std::find(w.slots.begin(), w.slots.end(), slot); it != w.slots.end()) w.slots.erase(it);
    // The watch lives until its last slot leaves. Only then is the transform released and the id
    // free for another transform. A destroyed transform is already null here and must not be
    // touched.
    if (!w.slots.empty()) return;
    if (w.transform) w.transform->setWatcher(nullptr, 0);
    w.transform = nullptr;
    freeWatches.push_back(id);
}

void PhysicsWorld::State::rechain(Entry& e, std::uint32_t slot) {
    // Read before the unwatching below, which clears the transform of a watch that has no slots
    // left.
    const Transform* oldParent = e.chain.size() > 1 ? watches[e.chain[1]].transform : nullptr;
    const std::size_t oldDepth = e.chain.size();
    for (std::uint32_t id : e.chain) unwatch(id, slot);
    e.chain.clear();
    for (GameObject* g = &e.collider->gameObject(); g; g = g->parent()) e.chain.push_back(watch(g->transform(), slot));
    e.relink = false;
    // Reparenting can change which body the collider belongs to.
    if (!e.known || oldDepth != e.chain.size() ||
        oldParent != (e.chain.size() > 1 ? watches[e.chain[1]].transform : nullptr))
        attachmentsDirty = true;
}

void PhysicsWorld::State::refreshQueued() {
    // In slot order, as a walk over every collider would meet them.
    std::sort(queue.begin(), queue.end());
    // A slot may have been emptied, or already refreshed by `integrate`, since it was queued; the
    // collider and the flag tell which entries still need work.
    for (std::uint32_t slot : queue) {
        Entry& e = entries[slot];
        if (e.collider && e.queued) refresh(e, slot);
    }
    queue.clear();
}

WorldShape PhysicsWorld::State::shapeNow(const Entry& e) const {
    const glm::mat4 m = e.collider->transform().localToWorld();
    if (e.sphere) return physics::sphereShape(m, e.sphere->center, e.sphere->radius);
    if (e.box) return physics::boxShape(m, e.box->center, e.box->size);
    return physics::boxShape(m, e.collider->center, glm::vec3(0.0f));
}

// Brings the cached shape, footprint and grid place in line with the live transform and settings,
// and marks the entry for the next trigger pass. The chain is renewed first if a parent changed. A
// non-finite shape leaves the grid, so no query returns it, and the trigger pass drops its pairs.
void PhysicsWorld::State::refresh(Entry& e, std::uint32_t slot) {
    if (e.relink) rechain(e, slot);
    e.queued = false;
    e.trigger = e.collider->isTrigger;
    e.shape = shapeNow(e);
    e.foot = physics::footprintOf(e.shape);
    e.known = true;
    if (!e.dirty) {
        e.dirty = true;
        dirty.push_back(slot);
    }
    if (e.shape.finite) {
        grid.place(slot, e.shape.aabb);
    } else {
        grid.remove(slot);
    }
}

void PhysicsWorld::State::relink() {
    attachmentsDirty = false;
    for (BodyEntry& b : bodies) {
        b.solids.clear();
        b.all.clear();
    }
    // Slots are not in serial order; gather, then sort each body's lists by serial.
    for (std::uint32_t slot = 0; slot < entries.size(); ++slot) {
        Entry& e = entries[slot];
        if (!e.collider) continue;
        Rigidbody* rb = e.collider->attachedRigidbody();
        // A body that is active but not registered has no BodyEntry, so its colliders count as
        // static for now. `addBody` sets `attachmentsDirty`, which brings them back here at the
        // next step.
        if (rb && !rb->world_) rb = nullptr;
        e.body = rb;
        if (!rb) continue;
        for (BodyEntry& b : bodies) {
            if (b.body != rb) continue;
            b.all.push_back(slot);
            if (!e.collider->isTrigger) b.solids.push_back(slot);
            break;
        }
    }
    auto bySerial = [this](std::uint32_t a, std::uint32_t b) { return entries[a].serial < entries[b].serial; };
    for (BodyEntry& b : bodies) {
        std::sort(b.solids.begin(), b.solids.end(), bySerial);
        std::sort(b.all.begin(), b.all.end(), bySerial);
    }
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::State::integrate(BodyEntry& b, float dt, float stepHeight) {
    Rigidbody& rb = *b.body;
    if (rb.isKinematic) {
        rb.velocity = glm::vec3(0.0f);
        rb.angularVelocity = 0.0f;
        rb.pendingForce_ = rb.pendingVelocityChange_ = glm::vec3(0.0f);
        return;
    }
    // Forces act over the step while velocity changes apply whole: with dt 0.02, a pending force
    // of 10 adds 0.2 and a pending change of 10 adds 10. Both are then cleared so that they count
    // for one step only.
    glm::vec3 v = rb.velocity + rb.pendingForce_ * dt + rb.pendingVelocityChange_;
    rb.pendingForce_ = rb.pendingVelocityChange_ = glm::vec3(0.0f);
    float w = rb.angularVelocity;
    // Dividing, instead of subtracting a share, means strong drag can slow a body but never
    // reverse it. With drag 2 and dt 0.02 the divisor is 1.04, so 10.4 becomes 10.
    v /= 1.0f + std::max(0.0f, rb.drag) * dt;
    w /= 1.0f + std::max(0.0f, rb.angularDrag) * dt;
    if (rb.freezePositionY) v.y = 0.0f;
    if (!finiteVec(v)) v = glm::vec3(0.0f);
    if (!std::isfinite(w)) w = 0.0f;

    Transform& t = rb.transform();
    const int slices = slicesFor(b, v, dt);
    const float h = dt / static_cast<float>(slices);
    for (int k = 0; k < slices; ++k) {
        t.setPosition(t.position() + v * h);
        if (w != 0.0f) t.setRotation(glm::normalize(heading(w * h) * t.rotation()));
        if (b.solids.empty()) continue;
        Aabb around;
        if (!gatherShapes(b, around)) break;
        for (int pass = 0; pass < kContactPasses; ++pass)
            if (!pushOut(rb, t, around, v, stepHeight)) break;
    }
    rb.velocity = v;
    rb.angularVelocity = w;
    // Bodies integrated later and the trigger pass read the cached shapes, so these must match the
    // final pose, triggers included. Refreshing also clears the queued flag, so the next step
    // skips these slots unless they change again.
    for (std::uint32_t slot : b.all) refresh(entries[slot], slot);
}

int PhysicsWorld::State::slicesFor(const BodyEntry& b, glm::vec3 v, float dt) const {
    if (b.solids.empty()) return 1;
    // Slices no longer than a fraction of the body's narrowest solid.
    float narrowest = INFINITY;
    for (std::uint32_t slot : b.solids) {
        const Footprint& f = entries[slot].foot;
        narrowest = std::min(narrowest, f.circle ? f.radius : std::min(f.half.x, f.half.y));
    }
    const float travel = std::sqrt(v.x * v.x + v.z * v.z) * dt;
    // For a circle of radius 0.5 a slice is 0.2 long; at speed 25 with dt 0.02 the body travels
    // 0.5, so 2.5 rounds up to 3 slices. The floor of 0.05 keeps a very thin solid from asking for
    // tiny slices and a zero width from dividing by zero.
    const float slice = std::max(0.05f, 0.4f * narrowest);
    return std::clamp(static_cast<int>(std::ceil(travel / slice)), 1, kMaxSlices);
}

bool PhysicsWorld::State::gatherShapes(const BodyEntry& b, Aabb& around) {
    bodyShapes.clear();
    bodyFeet.clear();
    // Starts inside out, so the first solid's box replaces both corners.
    around = Aabb{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (std::uint32_t slot : b.solids) {
        // Built from the live transform, because the body has just moved and its entry's cached
        // shape still shows the pose before the slice.
        bodyShapes.push_back(shapeNow(entries[slot]));
        bodyFeet.push_back(physics::footprintOf(bodyShapes.back()));
        around.min = glm::min(around.min, bodyShapes.back().aabb.min);
        around.max = glm::max(around.max, bodyShapes.back().aabb.max);
    }
    return finiteVec(around.min) && finiteVec(around.max);
}

bool PhysicsWorld::State::pushOut(const Rigidbody& rb, Transform& t, Aabb& around, glm::vec3& v, float stepHeight) {
    candidates.clear();
    grid.query(around, UINT32_MAX, candidates);
    // Each push moves the body before the next solid is tested, so the order affects the result.
    // Sorting by serial makes it independent of slot reuse and of how the grid lists its buckets.
    std::sort(candidates.begin(), candidates.end(),
              [this](std::uint32_t a, std::uint32_t c) { return entries[a].serial < entries[c].serial; });
    bool pushed = false;
    for (std::uint32_t c : candidates) {
        const Entry& o = entries[c];
        if (!o.collider || o.trigger || o.body == &rb || !o.shape.finite) continue;
        for (std::size_t i = 0; i < bodyShapes.size(); ++i) {
            const Footprint& f = bodyFeet[i];
            // Skips solids low enough to step onto and those wholly above the body. With a step
            // height of 0.3 and the body's bottom at 0, a kerb topping out at 0.2 is ignored,
            // while a wall 2 high goes on to the ground-plane test.
            if (o.foot.maxY <= f.minY + stepHeight || o.foot.minY >= f.maxY) continue;
            glm::vec2 push;
            if (!physics::separation(f, o.foot, push)) continue;
            const glm::vec3 delta(push.x, 0.0f, push.y);
            t.setPosition(t.position() + delta);
            // All the body's solids move with it, so the remaining tests in this pass use the
            // pushed position without rebuilding shapes.
            for (std::size_t j = 0; j < bodyShapes.size(); ++j) {
                physics::translate(bodyShapes[j], delta);
                bodyFeet[j].center += push;
            }
            around.min += delta;
            around.max += delta;
            const float len = glm::length(push);
            if (len > 0.0f) {
                const glm::vec2 n = push / len;
                // Removes only the part of the velocity heading into the solid, so the body slides
                // along it. With x 3, z -4 and a push along +z, `into` is -4 and the result is x
                // 3, z 0. A velocity already pointing away is left as it is.
                const float into = v.x * n.x + v.z * n.y;
                if (into < 0.0f) {
                    v.x -= into * n.x;
                    v.z -= into * n.y;
                }
            }
            pushed = true;
        }
    }
    return pushed;
}

// ---------------------------------------------------------------- triggers

void PhysicsWorld::State::triggerPass() {
    std::sort(dirty.begin(), dirty.end());
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    std::erase_if(dirty, [this](std::uint32_t slot) { return !entries[slot].collider || !entries[slot].dirty; });

    fresh.clear();
    for (std::uint32_t d : dirty) {
        const Entry& e = entries[d];
        if (!e.shape.finite) continue;
        candidates.clear();
        grid.query(e.shape.aabb, d, candidates);
        for (std::uint32_t c : candidates) {
            const Entry& o = entries[c];
            if (!o.collider || !(e.trigger || o.trigger)) continue;
            // Colliders of one body do not trigger each other. The null test matters: two static
            // colliders both have no body, yet still have to be compared.
            if (e.body && e.body == o.body) continue;
            if (&e.collider->gameObject() == &o.collider->gameObject()) continue;
            if (!physics::overlaps(e.shape, o.shape)) continue;
            // When both are triggers, each gets its own pair: serials 3 and 5 give (3, 5) and (5,
            // 3). If both are also dirty, the pair is found from either side, and the `unique`
            // below removes the repeats.
            if (e.trigger) fresh.push_back({(std::uint64_t(e.serial) << 32) | o.serial, d, c});
            if (o.trigger) fresh.push_back({(std::uint64_t(o.serial) << 32) | e.serial, c, d});
        }
    }
    std::sort(fresh.begin(), fresh.end(), byKey);
    fresh.erase(std::unique(fresh.begin(), fresh.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
                fresh.end());

    merged.clear();
    events.clear();
    // A pair of two unchanged colliders still overlaps and is carried over untested. A pair with a
    // dirty member stays only if it was found again in `fresh`, so colliders that have moved apart
    // drop out here and can enter again later.
    for (const Pair& p : pairs)
        if (!entries[p.trigger].dirty && !entries[p.other].dirty) merged.push_back(p);
    for (const Pair& f : fresh) {
        // `pairs` still holds the previous pass and must be sorted by key for this search. A pair
        // already in it is a continuing overlap and sends nothing.
        if (!std::binary_search(pairs.begin(), pairs.end(), f, byKey)) events.push_back(f);
        merged.push_back(f);
    }
    std::sort(merged.begin(), merged.end(), byKey);
    pairs.swap(merged);
    for (std::uint32_t d : dirty) entries[d].dirty = false;
    dirty.clear();
}

// ---------------------------------------------------------------- the world

PhysicsWorld& Engine::physics() { return extension<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine), s_(std::make_unique<State>()) {
    s_->self = this;
    engine.setFixedStepWorld(this);
}

// Colliders, bodies and transforms may outlive the world, so each back pointer is cleared;
// colliders then skip their removal calls.
PhysicsWorld::~PhysicsWorld() {
    engine_->setFixedStepWorld(nullptr);
    for (Watch& w : s_->watches)
        if (w.transform) w.transform->setWatcher(nullptr, 0);
    for (Entry& e : s_->entries)
        if (e.collider) e.collider->world_ = nullptr;
    for (BodyEntry& b : s_->bodies) b.body->world_ = nullptr;
}

std::size_t PhysicsWorld::colliderCount() const { return s_->entries.size() - s_->freeSlots.size(); }
std::size_t PhysicsWorld::bodyCount() const { return s_->bodies.size(); }

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.world_) return;
    State& s = *s_;
    std::uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(s.entries.size());
        s.entries.emplace_back();
    }
    Entry& e = s.entries[slot];
    // A reused slot must not inherit the former collider's flags, chain or shape. The fresh entry
    // starts with `relink` set, so its first refresh builds the chain; until then `boundsOf`
    // returns an empty box.
    e = Entry{};
    e.collider = &collider;
    e.box = dynamic_cast<BoxCollider*>(&collider);
    e.sphere = dynamic_cast<SphereCollider*>(&collider);
    e.serial = s.nextSerial++;
    collider.world_ = this;
    collider.slot_ = slot;
    s.attachmentsDirty = true;
    s.enqueue(slot);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.world_ != this) return;
    State& s = *s_;
    const std::uint32_t slot = collider.slot_;
    s.grid.remove(slot);
    s.pairs.erase(std::remove_if(s.pairs.begin(), s.pairs.end(),
                                 [slot](const Pair& p) { return p.trigger == slot || p.other == slot; }),
                  s.pairs.end());
    // Cleared at once, because `integrate` would otherwise refresh an entry with no collider.
    // `queue` and `dirty` may keep the slot, since their readers check the entry first.
    for (BodyEntry& b : s.bodies) {
        std::erase(b.solids, slot);
        std::erase(b.all, slot);
    }
    // Has to come before the entry is reset, which would lose the chain and leave the slot listed
    // in its watches.
    for (std::uint32_t id : s.entries[slot].chain) s.unwatch(id, slot);
    s.entries[slot] = Entry{};
    s.freeSlots.push_back(slot);
    collider.world_ = nullptr;
}

void PhysicsWorld::addBody(Rigidbody& body) {
    if (body.world_) return;
    s_->bodies.push_back({&body, {}, {}});
    body.world_ = this;
    s_->attachmentsDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (body.world_ != this) return;
    State& s = *s_;
    std::erase_if(s.bodies, [&](const BodyEntry& b) { return b.body == &body; });
    for (Entry& e : s.entries)
        if (e.body == &body) e.body = nullptr;
    body.world_ = nullptr;
    s.attachmentsDirty = true;
}

void PhysicsWorld::settingChanged(Collider& collider) {
    if (collider.world_ == this) s_->enqueue(collider.slot_);
}

void PhysicsWorld::poseWritten(Transform& transform) { s_->enqueueWatchers(transform, false); }
void PhysicsWorld::parentChanged(Transform& transform) { s_->enqueueWatchers(transform, true); }

void PhysicsWorld::transformGone(Transform& transform) {
    // Its colliders go before it (children are destroyed first); this is the safe side.
    s_->enqueueWatchers(transform, true);
    // Clearing this keeps a later `unwatch` from calling into a destroyed transform; the watch
    // itself stays until its colliders let go.
    s_->watches[transform.watchId()].transform = nullptr;
    transform.setWatcher(nullptr, 0);
}

namespace {

// Where the segment p + t·d (t in 0..1) enters the shape, by slabs along the box's axes or the
// sphere's equation; nothing when it misses.
std::optional<float> entryOf(const WorldShape& shape, glm::vec3 p, glm::vec3 d) {
    float enter = 0.0f, leave = 1.0f;
    if (shape.kind == WorldShape::Kind::Sphere) {
        const glm::vec3 m = p - shape.center;
        // Solves a·t² + 2b·t + c = 0 for the smaller root. For a unit sphere at the origin, p at x
        // -3 and d of 4 along x, a is 16, b is -12 and c is 8, so disc is 16 and t is 0.5, at x
        // -1. A start inside has c at or below 0 and returns 0.
        const float a = glm::dot(d, d), b = glm::dot(m, d), c = glm::dot(m, m) - shape.radius * shape.radius;
        if (c <= 0.0f) return 0.0f;
        if (a <= 0.0f) return std::nullopt;
        const float disc = b * b - a * c;
        if (disc < 0.0f) return std::nullopt;
        const float t = (-b - std::sqrt(disc)) / a;
        if (t < 0.0f || t > 1.0f) return std::nullopt;
        return t;
    }
    for (int i = 0; i < 3; ++i) {
        const float origin = glm::dot(p - shape.center, shape.axis[i]);
        const float along = glm::dot(d, shape.axis[i]);
        // A segment parallel to this pair of faces never crosses them: it misses if it starts
        // outside them, and otherwise this axis sets no limit. The test also avoids dividing by
        // almost zero.
        if (std::fabs(along) < 1e-9f) {
            if (std::fabs(origin) > shape.half[i]) return std::nullopt;
            continue;
        }
        // For half size 1, origin -3 and along 4, the faces are met at 0.5 and 1. Going the other
        // way they come out reversed, hence the swap. The segment is inside the box only while it
        // is between all three pairs of faces, so the latest entry and earliest exit count.
        float t0 = (-shape.half[i] - origin) / along, t1 = (shape.half[i] - origin) / along;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace

std::optional<float> PhysicsWorld::firstStaticHit(glm::vec3 from, glm::vec3 to) const {
    if (!finiteVec(from) || !finiteVec(to)) return std::nullopt;
    const Aabb around{glm::min(from, to), glm::max(from, to)};
    std::vector<std::uint32_t> near;
    s_->grid.query(around, UINT32_MAX, near);
    std::optional<float> first;
    for (std::uint32_t slot : near) {
        const Entry& e = s_->entries[slot];
        // Leaves out triggers, colliders that belong to a body, and those added since the last
        // step, whose shapes are not yet computed.
        if (!e.collider || e.trigger || e.body || !e.known || !e.shape.finite) continue;
        if (!physics::overlaps(e.shape.aabb, around)) continue;
        if (const auto t = entryOf(e.shape, from, to - from); t && (!first || *t < *first)) first = t;
    }
    return first;
}

Bounds PhysicsWorld::boundsOf(const Collider& collider) const {
    if (collider.world_ != this) return {};
    const Entry& e = s_->entries[collider.slot_];
    if (!e.known || !e.shape.finite) return {};
    return {e.shape.aabb.min, e.shape.aabb.max};
}

void PhysicsWorld::step(float dt) {
    State& s = *s_;
    // Refreshing comes first because renewing a chain can set `attachmentsDirty`, and `relink`
    // must see that before bodies move. The trigger pass follows all movement, so it compares
    // final positions.
    s.refreshQueued();
    if (s.attachmentsDirty) s.relink();
    for (BodyEntry& b : s.bodies) s.integrate(b, dt, stepHeight);
    s.triggerPass();
    if (s.events.empty()) return;

    // Hooks may switch colliders on and off, move things or load scenes: hold references, not slots.
    struct Delivery {
        Ref<Collider> trigger, other;
    };
    std::vector<Delivery> deliveries;
    deliveries.reserve(s.events.size());
    for (const Pair& p : s.events) deliveries.push_back({s.entries[p.trigger].collider, s.entries[p.other].collider});
    for (Delivery& d : deliveries) {
        // An entry whose trigger or collider an earlier entry switched off is dropped; once
        // under way, one entry reaches every component of the trigger's object.
        if (!d.trigger || !d.other || !d.trigger->world_ || !d.other->world_) continue;
        // The references and the component list are fetched again for each index, because the
        // previous hook may have destroyed either collider or changed the list; an iterator kept
        // across the call could dangle.
        for (std::size_t i = 0;; ++i) {
            Collider* trigger = d.trigger.get();
            Collider* other = d.other.get();
            if (!trigger || !other) break;
            const auto& components = trigger->gameObject().components();
            if (i >= components.size()) break;
            Component* c = components[i].get();
            if (!c->isActiveAndEnabled()) continue;
            engine_->guarded(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*other); });
        }
    }
}

}  // namespace jc
