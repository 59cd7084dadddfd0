/*
 * Picks the controller that the shared level components talk to, and passes their calls on to the
 * level scene's LevelManager. find prefers the LevelManager instance over an offered controller,
 * and current turns a missing one into a ScriptError. The forwarding object holds no state and
 * looks up the instance at each call, so one static copy serves successive level scenes.
 */
#include "game/level/level_controller.hpp"

#include "game/level/level_manager.hpp"

namespace jc {

namespace {

// The level scene's controller as the shared components see it; every call goes unchanged to
// the LevelManager of the scene now loaded.
class LevelManagerController final : public LevelController {
public:
    bool levelRunning() const override { return level().OnlyOnce; }
    GameObject& callPanel() override { return *level().callpanel; }
    void CallPanelStatus(bool status) override { level().CallPanelStatus(status); }
    void DisplayTime() override { level().DisplayTime(); }
    void LoadingPanelStatus(bool stats) override { level().LoadingPanelStatus(stats); }
    void ShowLevelCompleted() override { level().ShowLevelCompleted(); }
    void ShowLevelFailed() override { level().ShowLevelFailed(); }
    void jingel() override { level().jingel(); }
    void Sound() override { level().Sound(); }
    bool pausePanelShown() const override { return level().PausePannel && level().PausePannel->activeSelf(); }
    void Pause() override { level().Pause(); }
    void Resume() override { level().Resume(); }

private:
    // Needs a live instance, which find checks before it hands this controller out.
    static LevelManager& level() { return *LevelManager::Instance; }
};

}  // namespace

LevelController* LevelController::find() {
    static LevelManagerController levelScene;
    if (LevelManager::Instance) return &levelScene;
    // The raw pointer is used only while offered_ still refers to a living component.
    if (offered_) return offeredController_;
    return nullptr;
}

LevelController& LevelController::current() {
    if (LevelController* controller = find()) return *controller;
    throw ScriptError("no level controller is running");
}

}  // namespace jc
