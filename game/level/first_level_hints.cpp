/*
 * Picks one line of advice a frame from which of the level's objects are active, and shows it on
 * the strip. The checks run from strongest to weakest: wrong level or hints already done, then a
 * covering panel, then the ringing phone, then the running clock. Once the driving line has had
 * its time, a saved key ends the hints.
 */
#include "game/level/first_level_hints.hpp"

#include "game/i18n/game_texts.hpp"
#include "game/level/level_manager.hpp"
#include "game/state/save_keys.hpp"

namespace jc {

JC_NO_METHODS(FirstLevelHints)

void FirstLevelHints::Update() {
    Store& store = Engine::current().store();
    LevelManager* level = LevelManager::Instance.get();
    const bool firstLevel = level && store.getInt(keys::kMode) == 1 && level->levelNumber() == 1;
    if (!firstLevel || store.getInt(keys::kFirstLevelHints) != 0) {
        if (Panel && Panel->activeSelf()) Panel->setActive(false);
        return;
    }
    // A pause or a result card has the player's attention (and draws under this strip).
    const auto up = [](const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); };
    if (up(level->PausePannel) || up(level->Complete_Panel) || up(level->OverPanel) || up(level->LoadingPanel)) {
        if (Panel && Panel->activeSelf()) Panel->setActive(false);
        return;
    }
    const bool ringing = level->callpanel && level->callpanel->activeInHierarchy();
    const bool driving = level->timerScript && level->timerScript->activeInHierarchy();
    std::string_view line = GameTexts::shown("Wait for the phone to ring");
    if (ringing) {
        line = GameTexts::shown("Press ANSWER to take the call");
    } else if (driving) {
        // Negative means the drive has not been seen yet; the first driving frame sets the start,
        // and later frames leave it alone.
        if (drivingSince_ < 0) drivingSince_ = Time::time();
        line = GameTexts::shown("Follow the arrows and the arches");
        if (Time::time() - drivingSince_ >= followSeconds) {
            // Once this is stored, the check at the top of Update hides the strip on later frames.
            store.setInt(keys::kFirstLevelHints, 1);
            if (Panel) Panel->setActive(false);
            return;
        }
    }
    if (Panel && !Panel->activeSelf()) Panel->setActive(true);
    // The text is assigned only when it differs, not on each frame.
    if (Line && Line->text != line) Line->text = line;
}

}  // namespace jc
