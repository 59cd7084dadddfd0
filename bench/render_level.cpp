// A frame of the real level scene "Scene_1" at 1280×720, drawn as the window draws it: the 3D
// view with the map camera, the HUD canvases and the bridge's canvas, while the autoplayer
// drives mode 1 level 1; and a frame of the main menu beside it. Run under
// SDL_VIDEODRIVER=offscreen (Mesa's llvmpipe here).
#include "bench/render_allocations.hpp"
#include "bench/render_counters.hpp"
#include "engine/engine.hpp"
#include "frontend/drawing_kit.hpp"
#include "game/level/auto_player.hpp"
#include "game/menu/main_menu_script.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/level_props.hpp"
#include "scenes/scenes.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace jc;

// Draws the scene `prepare` loads, as the window draws it: `warmup` seconds of frames (drawn
// only in the last of them), then the timed ones. `eachFrame` runs before every timed frame;
// `autoplay` lets the game play itself. The drawing of the timed frames is counted for its
// allocations: a steady scene allocates nothing to draw. The figure is taken over the second
// half of the timed frames, as the GL driver still compiles its shaders for the states it
// meets in the first (it allocates as it does); where the scene is `steady`, allocating frame
// after frame fails the benchmark. The models are readied before the scene loads, as the window does.
void renderFrames(benchmark::State& state, int64_t warmup, bool autoplay, bool steady,
                  const std::function<void(Engine&)>& prepare, const std::function<void(Engine&, int64_t)>& eachFrame) {
    std::string error;
    auto window = bench::openBenchWindow(state, error);
    if (!window) return;
    auto kit = DrawingKit::create(*window, &error);
    if (!kit) {
        state.SkipWithError(error.c_str());
        return;
    }
    kit->meshes->prepare(scenes::props::all());
    while (kit->meshes->prepareNext()) {
    }
    ScriptedHost host;
    HostApp::setCurrent(&host);
    {
        Engine engine;
        GameSettings settings;
        settings.autoplay = autoplay;
        registerGameScenes(engine, settings);
        prepare(engine);

        const glm::ivec2 size = window->drawableSize();
        Frame frame;
        std::vector<PointerTarget> targets;
        RenderStats stats;
        UiStats uiStats;
        int mostDrawCalls = 0;
        double tCollect = 0, tRender = 0, tUi = 0, tSwap = 0;
        using clk = std::chrono::steady_clock;
        auto secs = [](clk::time_point a, clk::time_point b) { return std::chrono::duration<double>(b - a).count(); };
        bool drawing = false;
        // The pixels drawn in the 3D views and in the interface (those that pass the depth test),
        // counted by the driver in one frame of every sixteen and read sixteen frames later, so
        // no frame waits for its count: a figure the machine's load does not move.
        GLuint pixelQueries[2] = {0, 0};
        glGenQueries(2, pixelQueries);
        bool pixelsPending = false;
        int64_t drawnFrames = 0, pixelSamples = 0;
        double pixels3d = 0, pixelsUi = 0;
        const auto readPixels = [&] {
            GLuint64 counted[2] = {0, 0};
            for (int q = 0; q < 2; ++q) glGetQueryObjectui64v(pixelQueries[q], GL_QUERY_RESULT, &counted[q]);
            pixels3d += static_cast<double>(counted[0]);
            pixelsUi += static_cast<double>(counted[1]);
            ++pixelSamples;
            pixelsPending = false;
        };
        std::vector<long> allocations;  // per timed frame
        allocations.reserve(1 << 16);
        engine.setDrawCallback([&] {
            if (!drawing) return;
            const long allocationsBefore = bench::allocationsCounted();
            bench::countAllocations(true);
            const bool samplePixels = drawnFrames++ % 16 == 0;
            if (samplePixels && pixelsPending) readPixels();
            auto t0 = clk::now();
            kit->scene->sizeWindow(size);
            kit->scene->collect(engine, static_cast<float>(engine.time().time), frame);
            auto t1 = clk::now();
            if (samplePixels) glBeginQuery(GL_SAMPLES_PASSED, pixelQueries[0]);
            stats = kit->renderer->render(frame, size);
            if (samplePixels) glEndQuery(GL_SAMPLES_PASSED);
            auto t2 = clk::now();
            if (samplePixels) glBeginQuery(GL_SAMPLES_PASSED, pixelQueries[1]);
            kit->ui->begin(size);
            targets.clear();
            kit->canvases->draw(engine, size, *kit->scene, targets);
            uiStats = kit->ui->end();
            if (samplePixels) {
                glEndQuery(GL_SAMPLES_PASSED);
                pixelsPending = true;
            }
            mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls + uiStats.drawCalls);
            auto t3 = clk::now();
            bench::countAllocations(false);
            if (allocations.size() < allocations.capacity())
                allocations.push_back(bench::allocationsCounted() - allocationsBefore);
            window->swap();
            auto t4 = clk::now();
            tCollect += secs(t0, t1);
            tRender += secs(t1, t2);
            tUi += secs(t2, t3);
            tSwap += secs(t3, t4);
        });
        for (int64_t i = 0; i < 60 * warmup; ++i) {
            drawing = i >= 60 * (warmup - 1);
            engine.step(1.0f / 60.0f);
        }
        drawing = true;
        if (pixelsPending) readPixels();
        pixels3d = pixelsUi = 0;
        pixelSamples = 0;
        tCollect = tRender = tUi = tSwap = 0;
        allocations.clear();
        mostDrawCalls = 0;
        bench::FrameClock clock;
        clock.start();
        int64_t timed = 0;
        for (auto _ : state) {
            if (eachFrame) eachFrame(engine, timed++);
            engine.step(1.0f / 60.0f);
        }
        glFinish();
        clock.stop();
        // A phone's driver pays for every draw: a frame of more than this many misses the goal.
        constexpr int kMostDrawCalls = 300;
        if (mostDrawCalls > kMostDrawCalls)
            state.SkipWithError(("a frame made " + std::to_string(mostDrawCalls) + " draw calls, over " +
                                 std::to_string(kMostDrawCalls))
                                    .c_str());
        state.counters["draw_calls"] = stats.drawCalls + uiStats.drawCalls;
        state.counters["most_draw_calls"] = mostDrawCalls;
        state.counters["instances"] = stats.instances;
        state.counters["triangles"] = stats.triangles;
        state.counters["culled"] = stats.culled;
        if (pixelsPending) readPixels();
        glDeleteQueries(2, pixelQueries);
        if (pixelSamples > 0) {
            state.counters["kpixels_3d"] = pixels3d / static_cast<double>(pixelSamples) / 1000.0;
            state.counters["kpixels_ui"] = pixelsUi / static_cast<double>(pixelSamples) / 1000.0;
        }
        state.counters["ui_quads"] = uiStats.quads;
        state.counters["ui_hidden_quads"] = uiStats.hiddenQuads;
        bench::addFrameRateCounters(state, clock);
        bench::addMemoryCounters(state);
        const double n = static_cast<double>(state.iterations());
        state.counters["collect_ms"] = tCollect / n * 1000;
        state.counters["render_ms"] = tRender / n * 1000;
        state.counters["ui_ms"] = tUi / n * 1000;
        state.counters["swap_ms"] = tSwap / n * 1000;
        long steadyAllocations = 0;
        for (size_t f = allocations.size() / 2; f < allocations.size(); ++f) steadyAllocations += allocations[f];
        state.counters["allocs_per_frame"] =
            static_cast<double>(steadyAllocations) / static_cast<double>(std::max<size_t>(allocations.size() / 2, 1));
        // A glyph met for the first time (a digit of the clock at a size fitting tried) is kept
        // in the font's cache, once; drawing that allocates frame after frame fails.
        const double perFrame = state.counters["allocs_per_frame"];
        if (steady && perFrame >= 0.25)
            state.SkipWithError(
                ("a steady frame allocates to draw: " + std::to_string(perFrame) + " times a frame").c_str());
        state.SetLabel(engine.activeSceneName());
    }
    HostApp::setCurrent(nullptr);
}
void BM_RenderLevelFrame(benchmark::State& state) {
    // Into the level: at 3 s the route map waits for the call; at 10 s the call is answered and
    // the cart is a few seconds on the road.
    // On the road the frame is steady; waiting for the call, the call panel comes in.
    renderFrames(state, state.range(0), true, state.range(0) >= 10,
                 [](Engine& engine) {
                     engine.store().setInt("Mode", 1);
                     engine.store().setInt("LevelIndex", 1);
                     engine.loadSceneNow(scenes::kStartup);
                     engine.loadSceneNow(scenes::kLevel);
                 },
                 {});
}
// Argument: seconds into the level before the timed frames.
BENCHMARK(BM_RenderLevelFrame)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same at Low graphics quality (a quarter of the snow, only the player's shadow), as a slow
// device falls back to.
void BM_RenderLevelFrameLowQuality(benchmark::State& state) {
    renderFrames(state, state.range(0), true, true,
                 [](Engine& engine) {
                     graphicsQuality(engine).setChoice(QualityChoice::Low);
                     engine.store().setInt("Mode", 1);
                     engine.store().setInt("LevelIndex", 1);
                     engine.loadSceneNow(scenes::kStartup);
                     engine.loadSceneNow(scenes::kLevel);
                 },
                 {});
}
BENCHMARK(BM_RenderLevelFrameLowQuality)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The main menu at 1280×720: the showroom and the garage page, the camera gliding from cart
// to cart, one a second.
void BM_RenderMenuFrame(benchmark::State& state) {
    // Not steady: each cart the camera glides to brings its own name and price to lay out.
    renderFrames(
        state, 1, false, false,
        [](Engine& engine) {
            engine.loadSceneNow(scenes::kStartup);
            engine.loadSceneNow(scenes::kMainMenu);
            engine.step(1.0f / 60.0f);
            MainMenuScript::Instance->Play();
        },
        [](Engine&, int64_t frame) {
            static const char* kCarts[] = {"CartSelect1", "CartSelect2", "CartSelect3", "CartSelect0"};
            if (frame % 60 == 0 && MainMenuScript::Instance)
                Engine::current().callMethod(*MainMenuScript::Instance, kCarts[(frame / 60) % 4]);
        });
}
BENCHMARK(BM_RenderMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
