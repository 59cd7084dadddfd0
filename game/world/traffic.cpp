/*
 * Moves a car each frame towards node CurrNodeID and raises that index once the node is within
 * reach. The index is the only link to other code: setting it to 0 restarts the drive, because
 * Update then clears both flags.
 */
#include "game/world/traffic.hpp"

#include "game/world/traffic_paths.hpp"

namespace jc {

JC_METHODS(Traffic, JC_METHOD(Traffic, ChangeDestNode))

void Traffic::Start() {
    nega = false;
    once = false;
}

void Traffic::ChangeDestNode() { ++CurrNodeID; }

void Traffic::Update() {
    TrafficPaths* route = path.get();
    if (!route || route->nodes.empty()) {
        if (!warned_) {
            warned_ = true;
            Log::warning("traffic car '" + gameObject().path() + "' has " +
                         (route ? "a path without nodes" : "no path") + " and stays where it is");
        }
        return;
    }
    if (CurrNodeID == 0) {
        nega = false;
        once = false;
    }
    Transform& t = transform();
    const glm::vec3 here = t.position();
    const glm::vec3 d = route->GetNodepos(CurrNodeID) - here;
    // Both sides are squared distances, and with ReachDistance at 0 or more normalize never gets a
    // zero vector.
    if (glm::dot(d, d) > ReachDistance) {
        const glm::vec3 u = glm::normalize(d);
        const float dt = Time::deltaTime();
        t.setPosition(here + u * speed * dt);
        t.setRotation(slerpClamped(t.rotation(), lookRotation(u), rot * dt));
    } else if (!nega) {
        ++CurrNodeID;
    }
    // With 5 nodes, reaching node 4 makes the index 5; it steps back to 4 and nega holds it there.
    if (CurrNodeID >= route->nodes.size()) {
        nega = true;
        if (!once) --CurrNodeID;
        once = true;
    }
}

}  // namespace jc
