// The waits a player sees in a real window: the game started as its own process (SDL's
// offscreen video, the dummy sound device, so the sounds are made as on a phone), timed by the
// game's own record of when each frame was shown (--frame-times), from the moment the process
// was started. Run: jinglecart_render_bench --benchmark_filter=Window
#include "support/process.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace jc::bench {
namespace {

struct Shown {
    double seconds;  // after the process was started
    std::string scene;
};

struct Run {
    std::vector<Shown> frames;
    std::string error;
};

// Starts the game with these arguments and reads back when each of its frames was shown.
Run runGame(const std::vector<std::string>& extra) {
    static int runs = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("jc_bench_window_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
    std::filesystem::create_directories(dir);
    const auto times = dir / "frames.txt";
    std::vector<std::string> args{"--data-dir", (dir / "data").string(), "--frame-times", times.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const double started = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const auto result = test::runProcess(JC_APP_PATH, args, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    Run run;
    std::ifstream in(times);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long frame = 0;
        Shown shown;
        if (fields >> frame >> shown.seconds >> shown.scene) {
            shown.seconds -= started;
            run.frames.push_back(shown);
        }
    }
    if (result.exitCode != 0 || run.frames.empty())
        run.error = "the game failed (exit " + std::to_string(result.exitCode) + "): " + result.out.substr(0, 400);
    std::filesystem::remove_all(dir);
    return run;
}

// The first frame shown of a scene at or after frame `from`; frames.size() when none.
size_t firstOf(const std::vector<Shown>& frames, const std::string& scene, size_t from = 0) {
    for (size_t i = from; i < frames.size(); ++i)
        if (frames[i].scene == scene) return i;
    return frames.size();
}

// The longest wait between two frames shown, over frames [first, last].
double longestGap(const std::vector<Shown>& frames, size_t first, size_t last) {
    double longest = 0.0;
    for (size_t i = first + 1; i <= last && i < frames.size(); ++i)
        longest = std::max(longest, frames[i].seconds - frames[i - 1].seconds);
    return longest;
}

// Process start to the first frame on screen and to the menu's first frame, and the longest
// frame from the first one until the menu has shown for half a second: the start-up screen's
// second, the load and the menu's first frames.
void BM_WindowStartupToMenu(benchmark::State& state) {
    double worstFirst = 0.0, worstMenu = 0.0, worstGap = 0.0, sumFirst = 0.0, sumMenu = 0.0;
    for (auto _ : state) {
        const Run run = runGame({"--frames", "240"});
        const size_t menu = firstOf(run.frames, "MainMenu");
        if (!run.error.empty() || menu == run.frames.size()) {
            state.SkipWithError(run.error.empty() ? "the game showed no menu frame" : run.error.c_str());
            return;
        }
        size_t settled = menu;
        while (settled + 1 < run.frames.size() && run.frames[settled].seconds < run.frames[menu].seconds + 0.5)
            ++settled;
        const double first = run.frames.front().seconds;
        const double toMenu = run.frames[menu].seconds;
        worstFirst = std::max(worstFirst, first);
        worstMenu = std::max(worstMenu, toMenu);
        worstGap = std::max(worstGap, longestGap(run.frames, 0, settled));
        sumFirst += first;
        sumMenu += toMenu;
        state.SetIterationTime(toMenu);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_frame_s"] = sumFirst / n;
    state.counters["first_frame_worst_s"] = worstFirst;
    // At most 1: the first frame within 0.15 s of the process's start.
    state.counters["first_frame_over_0_15s"] = worstFirst / 0.15;
    state.counters["menu_frame_s"] = sumMenu / n;
    state.counters["menu_frame_worst_s"] = worstMenu;
    state.counters["longest_frame_ms"] = worstGap * 1000.0;
    // At most 1: no frame longer than two 60 Hz frames on the way to the menu.
    state.counters["longest_over_33ms"] = worstGap / (2.0 / 60.0);
}
BENCHMARK(BM_WindowStartupToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// From the menu's last frame to the level's first, with the autoplayer tapping its way from
// the menu into level 1, and the longest frame of the level's first two seconds.
void BM_WindowMenuToLevel(benchmark::State& state) {
    double worstWait = 0.0, worstGap = 0.0, sumWait = 0.0;
    for (auto _ : state) {
        // The domestic build with ads off: no interstitial stands between the menu and the level,
        // which opens about 6 s in; 1600 uncapped frames last well past it on a quiet machine.
        const Run run = runGame({"--autoplay", "--region", "CN", "--ad-mode", "0", "--frames", "1600"});
        const size_t menu = firstOf(run.frames, "MainMenu");
        const size_t level = firstOf(run.frames, "Scene_1", menu);
        if (!run.error.empty() || level == run.frames.size()) {
            state.SkipWithError(run.error.empty() ? "the game showed no level frame" : run.error.c_str());
            return;
        }
        size_t lastMenu = level - 1;
        while (lastMenu > menu && run.frames[lastMenu].scene != "MainMenu") --lastMenu;
        size_t settled = level;
        while (settled + 1 < run.frames.size() && run.frames[settled].seconds < run.frames[level].seconds + 2.0)
            ++settled;
        const double wait = run.frames[level].seconds - run.frames[lastMenu].seconds;
        worstWait = std::max(worstWait, wait);
        sumWait += wait;
        worstGap = std::max(worstGap, longestGap(run.frames, level, settled));
        state.SetIterationTime(wait);
    }
    state.counters["menu_to_level_s"] = sumWait / static_cast<double>(state.iterations());
    state.counters["menu_to_level_worst_s"] = worstWait;
    state.counters["level_longest_frame_ms"] = worstGap * 1000.0;
    state.counters["level_longest_over_33ms"] = worstGap / (2.0 / 60.0);
}
BENCHMARK(BM_WindowMenuToLevel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc::bench
