/*
 * Runs a stop of the walking round as a chain of delayed steps: OnTriggerEnter schedules t1, t1
 * schedules t2, and t2 shows the next level object and arms the stop inside it. SantaControl is
 * off from arrival until t2. The concrete classes supply the two level objects, and the tenth also
 * adds its own arrive step.
 */
#include "game/world/trigger_path.hpp"

#include "game/world/santa_control.hpp"
#include "game/world/santa_position.hpp"

namespace jc {

// The delayed calls name t1 and t2 as strings, and each concrete class registers them for itself.
#define JC_STOP_METHODS(Class) JC_METHODS(Class, JC_METHOD(Class, t1), JC_METHOD(Class, t2))
JC_STOP_METHODS(HomeStop)
JC_STOP_METHODS(TriggerPath2)
JC_STOP_METHODS(TriggerPath3)
JC_STOP_METHODS(TriggerPath4)
JC_STOP_METHODS(TriggerPath5)
JC_STOP_METHODS(TriggerPath6)
JC_STOP_METHODS(TriggerPath7)
JC_STOP_METHODS(TriggerPath8)
JC_STOP_METHODS(TriggerPath9)
JC_STOP_METHODS(TriggerPath10)
#undef JC_STOP_METHODS

void WalkingStop::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Player") return;
    // This runs before any change to the stop, so if it throws, the box stays on and Santa can
    // still walk.
    arrive();
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    Gift->setActive(true);
    setWalking(false);
    invoke("t1", kStepSeconds);
}

void WalkingStop::t1() {
    Sweep->setActive(false);
    Station->setActive(false);
    Boy->setActive(false);
    Arrow->setActive(false);
    Gift->setActive(false);
    WellPlayed->setActive(true);
    Clock->setActive(false);
    invoke("t2", kStepSeconds);
}

void WalkingStop::t2() {
    LevelPointCollisiion->setActive(false);
    WellPlayed->setActive(false);
    setWalking(true);
    Boy->setActive(true);
    nextLevel().setActive(true);
    Sweep->setActive(true);
    Station->setActive(true);
    Arrow->setActive(false);
    ownLevel().setActive(false);
    // The next stop may have been walked on an earlier lap: it waits for Santa again.
    if (auto* next = nextLevel().getComponentInChildren<WalkingStop>(true)) next->arm();
}

// t2 leaves the finished stop's Clock hidden; the clock shows again through the Clock field of the
// stop armed here. A stop without a BoxCollider still gets its props back.
void WalkingStop::arm() {
    if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(true);
    for (const Ref<GameObject>* shown : {&Sweep, &Station, &Boy, &Arrow, &Clock, &LevelPointCollisiion})
        (*shown)->setActive(true);
    Gift->setActive(false);
}

void WalkingStop::setWalking(bool on) const {
    auto* control = Santa->getComponent<SantaControl>();
    if (!control) throw ScriptError("'" + Santa->path() + "' has no SantaControl");
    control->setEnabled(on);
}

void TriggerPath10::arrive() {
    auto* placement = Level1->getComponent<SantaPosition>();
    if (!placement) throw ScriptError("'" + Level1->path() + "' has no SantaPosition");
    // Arrival comes 8 s before t2 shows Level1 (two waits of 4 s), so the component is already off
    // by then.
    placement->setEnabled(false);
}

}  // namespace jc
