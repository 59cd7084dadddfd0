/*
 * Times how long each listed car has rested and puts it back on its first node when the wait is
 * over and both places are clear. Traffic raises nega at the end of a path, which starts the count
 * here. Setting CurrNodeID to 0 hands the car back to Traffic, whose next Update clears nega.
 */
#include "game/world/traffic_come_back.hpp"

#include "game/world/traffic.hpp"
#include "game/world/traffic_paths.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc {

JC_NO_METHODS(TrafficComeBack)

namespace {

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

bool TrafficComeBack::clearOfOthers(const Traffic& car, const glm::vec3& at) const {
    for (const Ref<Traffic>& other : cars)
        if (other.get() && other.get() != &car && flatDistance(other->transform().position(), at) < clearance)
            return false;
    return true;
}

void TrafficComeBack::Update() {
    rested_.resize(static_cast<size_t>(cars.size()), 0.0f);
    const VehicleController* player = VehicleController::player.get();
    for (int i = 0; i < cars.size(); ++i) {
        Traffic* car = cars[i].get();
        const TrafficPaths* path = car ? car->path.get() : nullptr;
        if (!path || path->nodes.empty() || !car->nega || !car->gameObject().activeInHierarchy()) {
            // A missing, driving or hidden car loses its time, so only unbroken rest counts.
            rested_[static_cast<size_t>(i)] = 0.0f;
            continue;
        }
        rested_[static_cast<size_t>(i)] += Time::deltaTime();
        if (rested_[static_cast<size_t>(i)] < restSeconds) continue;
        const glm::vec3 here = car->transform().position();
        const glm::vec3 first = path->GetNodepos(0);
        if (player) {
            const glm::vec3 cart = player->transform().position();
            // The timer is not cleared here, so a car that is due tries again every frame.
            if (flatDistance(cart, here) < unseenDistance || flatDistance(cart, first) < unseenDistance) continue;
        }
        // Cars moved earlier in this loop already stand at their new place, so of two cars sharing
        // a first node, the second waits.
        if (!clearOfOthers(*car, first)) continue;
        Transform& t = car->transform();
        t.setPosition(first);
        if (path->nodes.size() > 1) {
            const glm::vec3 ahead = path->GetNodepos(1) - first;
            // Nodes less than 0.01 units apart (0.0001 squared) give no usable direction, and the
            // car keeps its rotation.
            if (glm::dot(ahead, ahead) > 1e-4f) t.setRotation(lookRotation(glm::normalize(ahead)));
        }
        // Node 0 again: the car's own frame clears its flags and drives the path from the start.
        car->CurrNodeID = 0;
        rested_[static_cast<size_t>(i)] = 0.0f;
    }
}

}  // namespace jc
