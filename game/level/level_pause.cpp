/*
 * Pauses the level through its own Pause, once it is found, on screen and running.
 */
#include "game/level/level_pause.hpp"

#include "game/level/level_controller.hpp"

namespace jc {

bool pauseRunningLevel() {
    LevelController* level = LevelController::find();
    if (!level || !level->levelOnScreen() || !level->levelRunning()) return false;
    level->Pause();
    return true;
}

}  // namespace jc
