#include "game/menu/level_picker.hpp"

#include "game/state/scene_names.hpp"

#include <algorithm>

namespace jc {

JC_METHODS(LevelPicker, JC_METHOD(LevelPicker, OnClickLevel))

void LevelPicker::Start() {
    Store& store = engine().store();
    if (coins) coins->text = std::to_string(store.getInt("TotalSP"));
    const int open = store.getInt("Levels");
    for (int i = 0; i < levelButtons.size(); ++i)
        if (levelButtons[i]) levelButtons[i]->interactable = i <= open;
    // Clamped before the step up: a stored count can be anything up to INT_MAX.
    if (autoStart) OnClickLevel(std::clamp(open, 0, 19) + 1);
}

void LevelPicker::OnClickLevel(int level) {
    if (loading_) return;
    loading_ = true;
    Store& store = engine().store();
    store.setInt("Mode", 1);
    store.setInt("LevelIndex2", 0);
    store.setInt("LevelIndex", level);
    if (loadingPanel) loadingPanel->setActive(true);
    startRoutine(loadLevel(), "loadLevel");
}

Routine LevelPicker::loadLevel() {
    co_await WaitSeconds{2.0f};
    auto op = engine().loadSceneAsync(scenes::kLevel);
    co_await WaitForLoad{op.get()};
}

} // namespace jc
