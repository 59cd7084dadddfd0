#include "game/level/level_play_script.hpp"

#include "game/level/level_controller.hpp"
#include "game/level/level_support.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc {

JC_METHODS(LevelPlayScript, JC_METHOD(LevelPlayScript, SetCallPanelActive), JC_METHOD(LevelPlayScript, Receive),
           JC_METHOD(LevelPlayScript, Busy), JC_METHOD(LevelPlayScript, RiceveOnResume),
           JC_METHOD(LevelPlayScript, SetActiveNextLevel))

void LevelPlayScript::Start() { invoke("SetCallPanelActive", 6.0f); }

void LevelPlayScript::SetCallPanelActive() {
    if (isCalPanel) return;
    // A call put off on resume hid the level object, and with it the level's delivery point at
    // the child's house; the call coming back brings the level back, or the level could never
    // be completed.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    VehicleController::player->KillEngine();
    isCalPanel = true;
    LevelComplete->setActive(true);
    LevelController::current().CallPanelStatus(true);
}

void LevelPlayScript::Receive() {
    VehicleController::player->StartEngine(true);
    MapCamera->setActive(false);
    LevelController::current().CallPanelStatus(false);
    LevelController::current().DisplayTime();
}

void LevelPlayScript::Busy() {
    VehicleController::player->StartEngine(true);
    isCalPanel = false;
    MapCamera->setActive(false);
    LevelController::current().CallPanelStatus(false);
    LevelComplete->setActive(false);
    invoke("SetCallPanelActive", 6.0f);
}

void LevelPlayScript::RiceveOnResume() {
    VehicleController::player->StartEngine(true);
    isCalPanel = false;
    MapCamera->setActive(false);
    LevelController::current().callPanel().setActive(false);
    LevelComplete->setActive(false);
    gameObject().setActive(false);
    // Timed calls run on while the object is inactive: the call comes back 4 s later.
    invoke("SetCallPanelActive", 4.0f);
}

void LevelPlayScript::SetActiveNextLevel() { LevelController::current().LoadingPanelStatus(false); }

}  // namespace jc
