// Modes and levels: the open level buttons, the mode 2 unlock, the mode choice, the level and
// next-level buttons and the timed load of the level scene.
#include "game/level/level_records.hpp"
#include "game/level/star_row.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"

#include <algorithm>

namespace jc {

void MainMenuScript::StartWork() {
    openLevelButtons(keys::kLevels, levelLocks, levelLocksImage, levelDone);
    openLevelButtons(keys::kLevels2, levelLocks2, levelLocksImage2, levelDone2);
    showLevelRecords(1, levelStars, levelBest, levelDone);
    showLevelRecords(2, levelStars2, levelBest2, levelDone2);
    if (engine().store().getInt(keys::kModeLockChk) == 1) ModeLock->setActive(false);
}

// Buttons 0 to "Levels" open (the completed levels and the one after), the completed ones
// marked; the key is read again before each step, and the loop ends with the list. Level 1 is
// open whatever a damaged save holds.
void MainMenuScript::openLevelButtons(std::string_view progressKey, Array<Ref<GameObject>>& buttons,
                                      Array<Ref<GameObject>>& locks, Array<Ref<GameObject>>& done) {
    Store& store = engine().store();
    for (int i = 0; (i == 0 || i <= store.getInt(progressKey)) && i < buttons.size() && i < locks.size(); ++i) {
        if (Button* b = buttons[i]->getComponent<Button>()) b->interactable = true;
        locks[i]->setActive(false);
        if (i < done.size()) done[i]->setActive(i < store.getInt(progressKey));
    }
}

// Each won level's most stars and best time on its button; its stars take the place of its
// completed mark.
void MainMenuScript::showLevelRecords(int mode, Array<Ref<StarRow>>& stars, Array<Ref<Text>>& best,
                                      Array<Ref<GameObject>>& done) {
    const Store& store = engine().store();
    for (int i = 0; i < stars.size() && i < best.size(); ++i) {
        const records::Best b = records::bestOf(store, mode, i + 1);
        stars[i]->gameObject().setActive(b.stars > 0);
        stars[i]->show(b.stars);
        if (b.stars > 0 && i < done.size()) done[i]->setActive(false);
        best[i]->gameObject().setActive(b.millis > 0);
        best[i]->text = b.millis > 0 ? records::timeText(b.millis) : std::string();
    }
}

// ---- the mode 2 unlock

void MainMenuScript::ModeLock2() {
    ModeSelection->setActive(false);
    ModeQuestion->setActive(true);
}

void MainMenuScript::BackModeQuest() {
    ModeSelection->setActive(true);
    ModeQuestion->setActive(false);
}

void MainMenuScript::YesUnlockMode() {
    Store& store = engine().store();
    if (store.getInt(keys::kTotalSP) < kModePrice) {
        NotEnoughText->setActive(true);
        invoke("NotET", 4.0f);
        return;
    }
    ModeQuestion->setActive(false);
    ModeLock->setActive(false);
    ModeSelection->setActive(true);
    store.setInt(keys::kModeLockChk, 1);
    store.setInt(keys::kTotalSP, store.getInt(keys::kTotalSP) - kModePrice);
    showScore();
}

void MainMenuScript::NotET() { NotEnoughText->setActive(false); }

// ---- mode choice

void MainMenuScript::Mode1() {
    showInsert(1.5f);
    ModeSelection->setActive(false);
    LevelSelectionPanel->setActive(true);
    engine().store().setInt(keys::kMode, 1);
    engine().store().setInt(keys::kLevelIndex2, 0);
}

void MainMenuScript::Mode2() {
    showInsert(1.5f);
    ModeSelection->setActive(false);
    LevelSelectionPanel2->setActive(true);
    engine().store().setInt(keys::kMode, 2);
    engine().store().setInt(keys::kLevelIndex, 0);
}

void MainMenuScript::BackMode() {
    CartSelectionPanel->setActive(true);
    ModeSelection->setActive(false);
    UnlockCartPanel->play("1");
}

void MainMenuScript::BackMode1() {
    showInsert(1.5f);
    ModeSelection->setActive(true);
    LevelSelectionPanel->setActive(false);
}

void MainMenuScript::BackMode2() {
    ModeSelection->setActive(true);
    LevelSelectionPanel2->setActive(false);
}

void MainMenuScript::BackLevelSelect() {
    CartSelectionPanel->setActive(true);
    LevelSelectionPanel->setActive(false);
}

// ---- level start

void MainMenuScript::OnClickLevel(int Level) {
    LoadingPanel->setActive(true);
    engine().store().setInt(keys::kLevelIndex, Level);
    startRoutine(LoadLevel(Level), "LoadLevel");
}

void MainMenuScript::OnClickLevel2(int Level) {
    LoadingPanel->setActive(true);
    engine().store().setInt(keys::kLevelIndex2, Level);
    startRoutine(LoadLevel2(Level), "LoadLevel2");
}

// The level after the highest completed one; after level 20 was the last choice, level 1 again.
// With all twenty done the level after would be 21, past the last: level 20 opens instead.
void MainMenuScript::nextLevel(std::string_view levelKey, std::string_view progressKey) {
    LoadingPanel->setActive(true);
    Store& store = engine().store();
    if (store.getInt(levelKey) < 20)
        store.setInt(levelKey, std::clamp(store.getInt(progressKey), 0, 19) + 1);
    else
        store.setInt(levelKey, 1);
    startRoutine(Load(), "Load");
}

void MainMenuScript::OnClickNextLevel() { nextLevel(keys::kLevelIndex, keys::kLevels); }
void MainMenuScript::OnClickNextLevel2() { nextLevel(keys::kLevelIndex2, keys::kLevels2); }

Routine MainMenuScript::loadAfterTwoSeconds(const char* scene) {
    co_await WaitSeconds{2.0f};
    auto op = engine().loadSceneAsync(scene);
    if (!op) co_return;
    co_await WaitForLoad{op.get()};
}

Routine MainMenuScript::LoadLevel(int) { return loadAfterTwoSeconds(scenes::kLevel); }
Routine MainMenuScript::LoadLevel2(int) { return loadAfterTwoSeconds(scenes::kLevel); }
Routine MainMenuScript::Load() { return loadAfterTwoSeconds(scenes::kLevel); }
Routine MainMenuScript::Load2() { return loadAfterTwoSeconds(scenes::kLevel); }

}  // namespace jc
