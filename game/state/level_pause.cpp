#include "game/state/level_pause.hpp"

#include "game/classic/button_code.hpp"
#include "game/level/level_manager.hpp"

namespace jc {

bool pauseRunningLevel() {
    if (LevelManager* level = LevelManager::Instance.get(); level && level->OnlyOnce) {
        level->Pause();
        return true;
    }
    // The classic controller's level is on screen only while the controller is active.
    if (ButtonCode* classic = ButtonCode::Instance.get();
        classic && classic->OnlyOnce && classic->isActiveAndEnabled()) {
        classic->Pause();
        return true;
    }
    return false;
}

}  // namespace jc
