#pragma once
// Counters the drawing benchmarks print: frames a second and frame time, each also as a ratio
// to a 60 fps frame (fps_over_60 ≥ 2 and ms_over_16_67 ≤ 0.5 mean 120 fps or better), and the
// process's memory.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

namespace jc::bench {

// Times the frames of a benchmark's loop by the wall clock: the GL draws on other threads.
class FrameClock {
public:
    void start() { start_ = std::chrono::steady_clock::now(); }
    void stop() { seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    double seconds() const { return seconds_; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double seconds_ = 0.0;
};

inline void addFrameRateCounters(benchmark::State& state, const FrameClock& clock) {
    const double frames = static_cast<double>(state.iterations());
    if (frames <= 0.0 || clock.seconds() <= 0.0) return;
    const double fps = frames / clock.seconds();
    const double frameMs = clock.seconds() * 1000.0 / frames;
    state.counters["fps"] = fps;
    state.counters["fps_over_60"] = fps / 60.0;
    state.counters["frame_ms"] = frameMs;
    state.counters["ms_over_16_67"] = frameMs / (1000.0 / 60.0);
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
