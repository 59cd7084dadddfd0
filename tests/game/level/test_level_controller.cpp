// Which level controller the shared level components (call, clock, delivery) reach: the level
// scene's when one is loaded, else the one a scene offered, for as long as it lives.
#include "game/level/level_controller.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

class StandInController final : public Behaviour, public LevelController {
    JC_COMPONENT_INLINE(StandInController)
public:
    int completions = 0;
    bool levelRunning() const override { return true; }
    GameObject& callPanel() override { return gameObject(); }
    void CallPanelStatus(bool) override {}
    void DisplayTime() override {}
    void LoadingPanelStatus(bool) override {}
    void ShowLevelCompleted() override { ++completions; }
    void ShowLevelFailed() override {}
    void jingel() override {}
    void Sound() override {}
    bool pausePanelShown() const override { return false; }
    void Pause() override {}
    void Resume() override {}
};

TEST(LevelControllerTest, TheOfferedControllerServesWhileItsSceneIsLoaded) {
    Engine engine;
    engine.registerScene("Own", [](Scene& s) { s.create("Controller").addComponent<StandInController>(); });
    engine.registerScene("Empty", [](Scene& s) { s.create("Nothing"); });
    FrameDriver driver(engine);
    driver.load("Own");
    auto& own = driver.component<StandInController>("Controller");
    LevelController::offer(own);
    LevelController::current().ShowLevelCompleted();
    EXPECT_EQ(own.completions, 1);
    EXPECT_EQ(&LevelController::current().callPanel(), &own.gameObject());
    // Its scene gone, nothing answers: a script error, not a stale controller.
    driver.load("Empty");
    EXPECT_THROW(LevelController::current(), ScriptError);
}

}  // namespace
}  // namespace jc::test
