// A frame of the real level scene "Scene_1" at 1280×720, drawn as the window draws it: the 3D
// view with the map camera, the HUD canvases and the bridge's canvas, while the autoplayer
// drives mode 1 level 1. Run under SDL_VIDEODRIVER=offscreen (Mesa's llvmpipe here).
#include "bench/render_counters.hpp"
#include "engine/engine.hpp"
#include "frontend/drawing_kit.hpp"
#include "game/level/auto_player.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using namespace jc;

void BM_RenderLevelFrame(benchmark::State& state) {
    std::string error;
    auto window = bench::openBenchWindow(state, error);
    if (!window) return;
    auto kit = DrawingKit::create(*window, &error);
    if (!kit) {
        state.SkipWithError(error.c_str());
        return;
    }
    ScriptedHost host;
    HostApp::setCurrent(&host);
    {
        Engine engine;
        GameSettings settings;
        settings.autoplay = true;
        registerGameScenes(engine, settings);
        engine.store().setInt("Mode", 1);
        engine.store().setInt("LevelIndex", 1);
        engine.loadSceneNow(scenes::kStartup);
        engine.loadSceneNow(scenes::kLevel);

        const glm::ivec2 size = window->drawableSize();
        Frame frame;
        std::vector<PointerTarget> targets;
        RenderStats stats;
        UiStats uiStats;
        int mostDrawCalls = 0;
        double tCollect = 0, tRender = 0, tUi = 0, tSwap = 0;
        using clk = std::chrono::steady_clock;
        auto secs = [](clk::time_point a, clk::time_point b) { return std::chrono::duration<double>(b - a).count(); };
        engine.setDrawCallback([&] {
            auto t0 = clk::now();
            kit->scene->collect(engine, static_cast<float>(engine.time().time), frame);
            auto t1 = clk::now();
            stats = kit->renderer->render(frame, size);
            auto t2 = clk::now();
            kit->ui->begin(size);
            targets.clear();
            kit->canvases->draw(engine, size, *kit->scene, targets);
            uiStats = kit->ui->end();
            mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls + uiStats.drawCalls);
            auto t3 = clk::now();
            window->swap();
            auto t4 = clk::now();
            tCollect += secs(t0, t1); tRender += secs(t1, t2); tUi += secs(t2, t3); tSwap += secs(t3, t4);
        });
        // Into the level: at 3 s the route map waits for the call; at 10 s the call is answered
        // and the cart is a few seconds on the road.
        for (int64_t i = 0; i < 60 * state.range(0); ++i) engine.step(1.0f / 60.0f);
        tCollect = tRender = tUi = tSwap = 0;
        mostDrawCalls = 0;
        bench::FrameClock clock;
        clock.start();
        for (auto _ : state) engine.step(1.0f / 60.0f);
        glFinish();
        clock.stop();
        state.counters["draw_calls"] = stats.drawCalls + uiStats.drawCalls;
        state.counters["most_draw_calls"] = mostDrawCalls;
        state.counters["instances"] = stats.instances;
        state.counters["triangles"] = stats.triangles;
        state.counters["culled"] = stats.culled;
        state.counters["ui_quads"] = uiStats.quads;
        bench::addFrameRateCounters(state, clock);
        bench::addMemoryCounters(state);
        const double n = static_cast<double>(state.iterations());
        state.counters["collect_ms"] = tCollect / n * 1000;
        state.counters["render_ms"] = tRender / n * 1000;
        state.counters["ui_ms"] = tUi / n * 1000;
        state.counters["swap_ms"] = tSwap / n * 1000;
        state.SetLabel(engine.activeSceneName());
    }
    HostApp::setCurrent(nullptr);
}
// Argument: seconds into the level before the timed frames.
BENCHMARK(BM_RenderLevelFrame)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
