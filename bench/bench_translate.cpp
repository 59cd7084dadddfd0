// Translating a whole scene into Chinese, as a domestic build does when the scene loads: every
// object of the level scene (or of the menu) visited, each label given the font and looked up
// in the text table, each image and button checked for a Chinese sprite. Budget: 2 ms a scene.
#include "frame_budget.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/i18n/language_manager.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

namespace jc::bench {
namespace {

constexpr double kTranslateBudgetSeconds = 0.002;

void BM_TranslateScene(benchmark::State& state) {
    ScriptedHost host;
    HostApp::setCurrent(&host);
    {
        Engine engine;
        FrameDriver driver(engine, 0.02f);
        GameSettings settings;
        settings.bridge.Locale_area = gnhw::CN;
        registerGameScenes(engine, settings);
        engine.store().setInt("Mode", 1);
        engine.store().setInt("LevelIndex", 3);
        driver.load(scenes::kStartup);
        driver.step();
        driver.load(state.range(0) == 0 ? scenes::kLevel : scenes::kMainMenu);
        driver.step();
        LanguageManager& manager = *LanguageManager::_instance;
        engine.log().setSink({});
        size_t objects = 0;
        for (auto _ : state) {
            for (const auto& root : engine.activeScene()->roots()) manager.changeTextPart(*root);
            objects = engine.activeScene()->roots().size();
        }
        benchmark::DoNotOptimize(objects);
        state.counters["scene_budget_ratio"] = timePer(1.0, kTranslateBudgetSeconds);
        reportBudget(state);
    }
    HostApp::setCurrent(nullptr);
}
BENCHMARK(BM_TranslateScene)->ArgName("menu")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc::bench
