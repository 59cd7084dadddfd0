// Frames per second of delivery level 1 at 1280×720 (and 640×360 in the browser) while the autoplayer drives it, in the
// browser build (build-web/dist, headless Chromium with its software WebGL2, frames not held to
// the display's rate) and, beside it, in the desktop build (SDL_VIDEODRIVER=offscreen, Mesa's
// software GL). Also the browser build's download: its files compressed with gzip -9, as a web
// server sends them. Build the browser version first: scripts/build web.
//
// Beside the browser's frame rate, where its frames go: processor time per frame of the page's
// own process (the game's WebAssembly and its WebGL calls) and of the browser's GPU process,
// and within that of the software rasteriser's workers (raster_cpu_ms) and of the compositor's
// thread (compositor_cpu_ms). Under load these move less than the frame rate does.
//
// Chromium's flags: a player's browser shows a frame at each of the display's refreshes, so
// its frame rate stops at the display's; to see how fast the game can go, frames are not held
// to a refresh (--disable-frame-rate-limit, --disable-gpu-vsync). This Chromium has no other
// way to free them: held to its 60 Hz refresh, the page showed 14 fps where freed it showed 27
// (the stages of a slow frame each wait for a refresh), and the headless frame-by-frame
// control is not built into it. Freed, the compositor's thread asks for a new frame as soon as it has shown
// one and spins meanwhile, taking about as much processor time as the rasteriser
// (compositor_cpu_ms) from the same three processors: the figure is the game's frame rate under
// that tax, which a player's browser does not pay.
//
// SwiftShader starts one worker per processor of the machine (fifteen here), whatever share of
// them the browser may use. Its one setting for that is a SwiftShader.ini in Chromium's own
// program folder (read there while the GPU process loads it; no flag or variable reaches it).
// Tried from a linked copy of that folder with three workers for the three processors, the
// page was slower (17–19 fps against 21–24, alternated), as the spinning compositor then takes
// a larger share of them; so Chromium runs as it is installed.
#include "bench/frame_budget.hpp"
#include "support/browser.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace jc;
using namespace jc::test;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kMeasuredSeconds = 5.0;
const char* const kGameFlags = "region=CN&ad-mode=0&seed=5&fixed-dt=0.0166667&autoplay";

void reportFps(benchmark::State& state, double fps) {
    state.counters["fps"] = fps;
    state.counters["frame_ms"] = 1000.0 / fps;
    state.counters["budget_ratio"] = (1.0 / fps) / bench::kFrameBudgetSeconds;
}

// Processor seconds so far of each of the browser's processes whose command line names
// `profile` (each of this browser's processes carries its profile folder), by process id: the
// page's renderers and the GPU process.
enum class BrowserPart { Page, Gpu };
struct ProcessCpu {
    BrowserPart part;
    double seconds;
};
std::map<std::string, ProcessCpu> browserCpu(const fs::path& profile) {
    std::map<std::string, ProcessCpu> out;
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream cmdFile(entry.path() / "cmdline");
        const std::string cmd((std::istreambuf_iterator<char>(cmdFile)), std::istreambuf_iterator<char>());
        if (cmd.find(profile.string()) == std::string::npos) continue;
        const bool gpu = cmd.find("--type=gpu-process") != std::string::npos;
        if (!gpu && cmd.find("--type=renderer") == std::string::npos) continue;
        std::ifstream statFile(entry.path() / "stat");
        const std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
        // After the command's name in brackets: state, then 10 more fields, then user and system time.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string field;
        for (int i = 0; i < 11 && fields >> field; ++i) {
        }
        long user = 0, system = 0;
        if (fields >> user >> system)
            out[pid] = {gpu ? BrowserPart::Gpu : BrowserPart::Page, static_cast<double>(user + system) / tick};
    }
    return out;
}

// Processor seconds so far of the GPU process's threads, by kind: SwiftShader's workers are
// "Thread<NN>", the compositor's thread "VizCompositorTh" (names as the kernel keeps them).
struct GpuThreads {
    double raster = 0, compositor = 0;
};
GpuThreads gpuThreadCpu(const std::map<std::string, ProcessCpu>& processes) {
    GpuThreads out;
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    for (const auto& [pid, process] : processes) {
        if (process.part != BrowserPart::Gpu) continue;
        std::error_code ec;
        for (const auto& task : fs::directory_iterator(fs::path("/proc") / pid / "task", ec)) {
            std::ifstream statFile(task.path() / "stat");
            const std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
            const auto open = stat.find('('), close = stat.rfind(')');
            if (open == std::string::npos || close == std::string::npos) continue;
            const std::string name = stat.substr(open + 1, close - open - 1);
            std::istringstream fields(stat.substr(close + 1));
            std::string field;
            for (int i = 0; i < 11 && fields >> field; ++i) {
            }
            long user = 0, system = 0;
            if (!(fields >> user >> system)) continue;
            const double seconds = static_cast<double>(user + system) / tick;
            if (name.rfind("Thread<", 0) == 0) out.raster += seconds;
            if (name == "VizCompositorTh") out.compositor += seconds;
        }
    }
    return out;
}

// The processor seconds `part` spent between two readings, counting only processes in both (a
// GPU process started meanwhile would bring all its earlier time).
double cpuBetween(const std::map<std::string, ProcessCpu>& before, const std::map<std::string, ProcessCpu>& after,
                  BrowserPart part) {
    double seconds = 0;
    for (const auto& [pid, now] : after)
        if (const auto then = before.find(pid); now.part == part && then != before.end())
            seconds += now.seconds - then->second.seconds;
    return seconds;
}

// As the browser tests take it: JC_WEB_DIST names another browser build (an older commit's, for
// figures side by side with the same harness).
fs::path webDist() {
    const char* dist = std::getenv("JC_WEB_DIST");
    return dist && *dist ? fs::path(dist) : fs::path(JC_WEB_DIST);
}

// The level in the page at `width`×`height` with the game's flags and `extraFlags`.
void browserLevelFps(benchmark::State& state, const std::string& extraFlags) {
    const fs::path dist = webDist();
    const std::string chromium = findChromium();
    if (!fs::exists(dist / "jinglecart.wasm") || chromium.empty()) {
        state.SkipWithError("no browser build or no Chromium: scripts/setup --web && scripts/build web");
        return;
    }
    TempFolder dir;
    std::string error;
    auto server = LocalServer::start(dist, {}, dir.path(), &error);
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    auto browser = server ? Browser::launch(chromium, dir.path(), width, height, &error,
                                            {"--disable-frame-rate-limit", "--disable-gpu-vsync"})
                          : nullptr;
    if (!browser || !browser->navigate(server->url(std::string("/index.html?") + kGameFlags + extraFlags))) {
        state.SkipWithError(("the page did not open: " + error + (browser ? browser->lastError() : "")).c_str());
        return;
    }
    // Into the level (the autoplayer picks level 1 from the menu); a second in, the town is up.
    const auto deadline = Clock::now() + 180s;
    while (browser->consoleText().find("scene 'Scene_1' loaded") == std::string::npos && Clock::now() < deadline)
        if (browser->waitUntil("window.jcFailed !== undefined", 1s)) break;
    browser->waitUntil("false", 1s);
    double fps = 0, gameFps = 0, pageMs = 0, gpuMs = 0, rasterMs = 0, compositorMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto before = browserCpu(dir.path());
        const GpuThreads threadsBefore = gpuThreadCpu(before);
        // The frames the page showed a second, and how many frames the game drew meanwhile.
        const auto measured = browser->evaluate(
            "new Promise((done) => { let frames = 0; const t0 = performance.now(), games0 = Module.jcFrames; "
            "const tick = () => { frames++; const t = performance.now() - t0; if (t < " +
                std::to_string(kMeasuredSeconds * 1000.0) +
                ") requestAnimationFrame(tick); else done({fps: frames * 1000 / t, "
                "games: Module.jcFrames - games0, seconds: t / 1000}); }; requestAnimationFrame(tick); })",
            60s);
        const auto after = browserCpu(dir.path());
        const GpuThreads threadsAfter = gpuThreadCpu(after);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!measured || !measured->is_object() || !(*measured)["fps"].is_number()) {
            state.SkipWithError(("no frame rate from the page: " + browser->lastError()).c_str());
            return;
        }
        fps = (*measured)["fps"].get<double>();
        const double games = std::max((*measured)["games"].get<double>(), 1.0);
        gameFps = games / (*measured)["seconds"].get<double>();
        pageMs = 1000.0 * cpuBetween(before, after, BrowserPart::Page) / games;
        gpuMs = 1000.0 * cpuBetween(before, after, BrowserPart::Gpu) / games;
        rasterMs = 1000.0 * (threadsAfter.raster - threadsBefore.raster) / games;
        compositorMs = 1000.0 * (threadsAfter.compositor - threadsBefore.compositor) / games;
    }
    if (browser->consoleText().find("scene 'Scene_1' loaded") == std::string::npos) {
        state.SkipWithError("the level never loaded in the page");
        return;
    }
    reportFps(state, fps);
    state.counters["page_cpu_ms"] = pageMs;
    state.counters["gpu_cpu_ms"] = gpuMs;
    state.counters["raster_cpu_ms"] = rasterMs;
    state.counters["compositor_cpu_ms"] = compositorMs;
    // The frames the game drew a second (its frame callbacks), beside the page's (fps).
    state.counters["game_fps"] = gameFps;

    long compressed = 0;
    for (const char* file : {"index.html", "jinglecart.js", "jinglecart.wasm", "jinglecart.data"}) {
        const auto r = runProcess("/bin/sh", {"-c", "gzip -9c '" + (dist / file).string() + "' | wc -c"});
        compressed += std::atol(r.out.c_str());
    }
    state.counters["download_mb"] = static_cast<double>(compressed) / 1e6;
}

void BM_BrowserLevelFps(benchmark::State& state) { browserLevelFps(state, ""); }

// With the snow and the shadows lowered, as the game lowers them itself when frames take long
// (the benchmark's fixed frame time keeps the quality it is given).
void BM_BrowserLevelFpsLowQuality(benchmark::State& state) { browserLevelFps(state, "&quality=low"); }

// The desktop app over the same level, timed by the wall clock between two runs that differ only
// in their number of frames, so start-up and quitting cancel out.
void BM_DesktopLevelFps(benchmark::State& state) {
    TempFolder dir;
    auto run = [&](long frames) {
        const auto start = Clock::now();
        const auto r =
            runProcess(JC_APP_PATH,
                       {"--region", "CN", "--ad-mode", "0", "--seed", "5", "--fixed-dt", "0.0166667", "--autoplay",
                        "--frames", std::to_string(frames), "--data-dir", (dir / std::to_string(frames)).string()},
                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        return r.exitCode == 0 ? std::chrono::duration<double>(Clock::now() - start).count() : -1.0;
    };
    // The level is up by frame ~190 and delivered near frame 2000.
    constexpr long kShort = 300, kLong = 1200;
    double fps = 0;
    for (auto _ : state) {
        const double shortRun = run(kShort);
        const double longRun = run(kLong);
        if (shortRun < 0 || longRun <= shortRun) {
            state.SkipWithError("the desktop app did not run (no GL?)");
            return;
        }
        state.SetIterationTime(longRun - shortRun);
        fps = static_cast<double>(kLong - kShort) / (longRun - shortRun);
    }
    reportFps(state, fps);
}

// At a quarter of the pixels too: what the software rasteriser costs beside the game's own work.
BENCHMARK(BM_BrowserLevelFps)
    ->Args({1280, 720})
    ->Args({640, 360})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowserLevelFpsLowQuality)
    ->Args({1280, 720})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopLevelFps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
