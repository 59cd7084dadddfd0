// The menu scene's cost: building and waking "MainMenu", and one frame of it headless while the
// camera glides from cart to cart in the garage and the daily wheel turns.
#include "frame_budget.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/scene_names.hpp"
#include "scenes/scenes.hpp"

namespace jc::bench {
namespace {

void BM_MenuLoad(benchmark::State& state) {
    Engine engine;
    registerGameScenes(engine);
    engine.loadSceneNow(scenes::kStartup);
    engine.step(1.0f / 60.0f);
    engine.loadSceneNow(scenes::kMainMenu);  // the cart file is read once per run of the game
    for (auto _ : state) {
        engine.loadSceneNow(scenes::kMainMenu);
        engine.step(1.0f / 60.0f);  // the start sequences
    }
    reportBudget(state);
}
BENCHMARK(BM_MenuLoad)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    Engine engine;
    registerGameScenes(engine);
    FrameDriver driver(engine, 1.0f / 60.0f);
    driver.load(scenes::kStartup);
    driver.step();
    driver.load(scenes::kMainMenu);
    driver.step();
    // The daily wheel turning behind the garage page, and the camera on its way between carts.
    driver.press("Canvas/MenuPanel/Daily");
    driver.press("Canvas/DailyPanel/Info/SpinButton");
    driver.press("Canvas/DailyPanel/Back");
    driver.press("Canvas/MenuPanel/Play");
    static const char* kTabs[] = {"Canvas/CartSelectionPanel/Tabs/Cart1", "Canvas/CartSelectionPanel/Tabs/Cart4",
                                  "Canvas/CartSelectionPanel/Tabs/Cart6", "Canvas/CartSelectionPanel/Tabs/Cart0"};
    int64_t frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) driver.press(kTabs[(frame / 30) % 4]);
        ++frame;
        engine.step(1.0f / 60.0f);
    }
    if (engine.activeSceneName() != scenes::kMainMenu) state.SkipWithError("the menu went away");
    reportBudget(state);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc::bench
