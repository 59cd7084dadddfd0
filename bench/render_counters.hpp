#pragma once
// Counters the drawing benchmarks print: frames a second and frame time, each also as a ratio
// to a 60 fps frame (fps_over_60 ≥ 2 and ms_over_16_67 ≤ 0.5 mean 120 fps or better), and the
// process's memory.
#include "frontend/gl/gl_window.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

namespace jc::bench {

// Times the frames of a benchmark's loop by the wall clock (the GL draws on other threads), and
// counts the processor time all the process's threads spent on them: on a machine shared with
// other work the wall clock says how busy the machine was, the processor time what a frame
// costs.
class FrameClock {
public:
    void start() {
        start_ = std::chrono::steady_clock::now();
        cpuStart_ = processSeconds();
    }
    void stop() {
        seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        cpuSeconds_ = processSeconds() - cpuStart_;
    }
    double seconds() const { return seconds_; }
    double cpuSeconds() const { return cpuSeconds_; }

private:
    static double processSeconds() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double seconds_ = 0.0;
    double cpuStart_ = 0.0;
    double cpuSeconds_ = 0.0;
};

// A hidden offscreen window for drawing benchmarks, without vertical sync; null (and the
// benchmark skipped with the reason) when no GL context can be had.
inline std::unique_ptr<GlWindow> openBenchWindow(benchmark::State& state, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowConfig config;
    config.vsync = false;
    config.hidden = true;
    auto window = GlWindow::open(config, &error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

inline void addFrameRateCounters(benchmark::State& state, const FrameClock& clock) {
    const double frames = static_cast<double>(state.iterations());
    if (frames <= 0.0 || clock.seconds() <= 0.0) return;
    const double fps = frames / clock.seconds();
    const double frameMs = clock.seconds() * 1000.0 / frames;
    state.counters["fps"] = fps;
    state.counters["fps_over_60"] = fps / 60.0;
    state.counters["frame_ms"] = frameMs;
    state.counters["ms_over_16_67"] = frameMs / (1000.0 / 60.0);
    state.counters["cpu_ms"] = clock.cpuSeconds() * 1000.0 / frames;
}

// Resident memory now and at its peak, in megabytes (the window, GL driver and scene together).
inline void addMemoryCounters(benchmark::State& state) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        const auto megabytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024.0; };
        if (line.rfind("VmRSS:", 0) == 0) state.counters["resident_mb"] = megabytes();
        if (line.rfind("VmHWM:", 0) == 0) state.counters["peak_mb"] = megabytes();
    }
}

}  // namespace jc::bench
