/*
 * The Player's entry records the arrival time, starts the child's walk, brakes the selected cart
 * and queues the completion. The walk and that delayed call run independently, and both end in
 * ShowLevelCompleted. drivingTime reads the recorded arrival, so the reported time stops growing
 * there.
 */
#include "game/level/trigger_path_complete.hpp"

#include "game/level/level_controller.hpp"
#include "game/state/save_keys.hpp"

#include <algorithm>
#include <cstdio>

namespace jc {

JC_METHODS(TriggerPathComplete, JC_METHOD(TriggerPathComplete, walkboy), JC_METHOD(TriggerPathComplete, Activate_Panel))

GameObject& TriggerPathComplete::selectedCart() const { return *Carts[engine().store().getInt(keys::kCartNo)]; }

void TriggerPathComplete::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Player") return;
    arrivedAt_ = Time::time();
    Boy->setBool("Idle", true);
    // A second entry would overwrite the arrival time and start another walk.
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    invokeRepeating("walkboy", 0.02f, 0.02f);
    Rigidbody* body = selectedCart().getComponent<Rigidbody>();
    if (!body) throw ScriptError("the selected cart has no physics body");
    body->drag = kDrag;
    LevelController::current().jingel();
    invoke("Activate_Panel", 2.0f);
}

void TriggerPathComplete::walkboy() {
    Transform& child = Boy->transform();
    const glm::vec3 cart = selectedCart().transform().position();
    child.setPosition(moveTowards(child.position(), cart, Time::deltaTime()));
    if (glm::distance(child.position(), cart) < kReach) {
        // Ends the repeat, since each further step within reach would queue another panel call and
        // sound.
        cancelInvoke("walkboy");
        Boy->setBool("Idle", false);
        invoke("Activate_Panel", 0.01f);
        LevelController::current().Sound();
    }
}

std::string TriggerPathComplete::drivingTime(const TriggerPathComplete* delivery, double start, double now) {
    // Start 10 and arrival 26.4 give 16.4 s whatever now is; the initial -1 selects now.
    const double end = delivery && delivery->arrivalTime() >= 0 ? delivery->arrivalTime() : now;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", std::max(0.0, end - start));
    return text;
}

void TriggerPathComplete::Activate_Panel() { LevelController::current().ShowLevelCompleted(); }

}  // namespace jc
