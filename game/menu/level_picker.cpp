#include "game/menu/level_picker.hpp"

#include "game/state/scene_names.hpp"

#include <algorithm>

namespace jc {

JC_METHODS(LevelPicker, JC_METHOD(LevelPicker, OnClickLevel), JC_METHOD(LevelPicker, OnClickLevel2))

void LevelPicker::Start() {
    Store& store = engine().store();
    if (coins) coins->text = std::to_string(store.getInt("TotalSP"));
    const int open = store.getInt("Levels");
    for (int i = 0; i < levelButtons.size(); ++i)
        if (levelButtons[i]) levelButtons[i]->interactable = i <= open;
    const int open2 = store.getInt("Levels2");
    for (int i = 0; i < levelButtons2.size(); ++i)
        if (levelButtons2[i]) levelButtons2[i]->interactable = i <= open2;
    // Clamped before the step up: a stored count can be anything up to INT_MAX.
    if (autoStart) OnClickLevel(std::clamp(open, 0, 19) + 1);
}

void LevelPicker::OnClickLevel(int level) { start(1, level); }

void LevelPicker::OnClickLevel2(int level) { start(2, level); }

// The chosen mode's level key holds the level; the other mode's is cleared.
void LevelPicker::start(int mode, int level) {
    if (loading_) return;
    loading_ = true;
    Store& store = engine().store();
    store.setInt("Mode", mode);
    store.setInt(mode == 1 ? "LevelIndex2" : "LevelIndex", 0);
    store.setInt(mode == 1 ? "LevelIndex" : "LevelIndex2", level);
    if (loadingPanel) loadingPanel->setActive(true);
    startRoutine(loadLevel(), "loadLevel");
}

Routine LevelPicker::loadLevel() {
    co_await WaitSeconds{2.0f};
    auto op = engine().loadSceneAsync(scenes::kLevel);
    co_await WaitForLoad{op.get()};
}

} // namespace jc
