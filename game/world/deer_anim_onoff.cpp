/*
 * One shared flag drives the Animator of each reindeer. Each Awake assigns the same gear-change
 * callback, which captures no instance, so it does not depend on which reindeer set it last.
 */
#include "game/world/deer_anim_onoff.hpp"

#include "game/world/santa_control.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc {

JC_METHODS(DeerAnimONOFF, JC_METHOD(DeerAnimONOFF, animationidile))

void DeerAnimONOFF::listenToGearChanges() {
    VehicleController::onGearChanged = [](VehicleController&) { WalkAnim = true; };
}

void DeerAnimONOFF::Awake() { listenToGearChanges(); }

void DeerAnimONOFF::Start() {
    anim = gameObject().getComponent<Animator>();
    anim->setBool("run", false);
    anim->setBool("idle", true);
    ensureTypeKey();
}

void DeerAnimONOFF::Update() {
    anim->setBool("run", WalkAnim);
    anim->setBool("idle", !WalkAnim);
}

// While WalkAnim is up the next Update sets "run" again, but it does not bring the dust back.
void DeerAnimONOFF::animationidile() {
    anim->setBool("run", false);
    Dust->setActive(false);
    anim->setBool("idle", true);
}

}  // namespace jc
