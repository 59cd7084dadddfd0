// The store's cost to a frame, and how soon a commit is on disk.
//
// Each iteration is one frame that writes 50 keys of a 100-key save and ends (endFrame); its
// main-thread time is the iteration time. The benchmark then waits until the writer thread has
// the commit on disk, and reports that wait too. Targets: frame ≤ 0.2 ms, on disk ≤ 50 ms; each
// figure is also given as a share of the 16.67 ms frame budget of 60 frames per second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/store/store.hpp"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// The benchmark's save lives under the system's temporary folder (JC_BENCH_DIR overrides it), so
// the flushes measured are those of a real disk where the temporary folder is one.
std::filesystem::path benchFolder() {
    const char* chosen = std::getenv("JC_BENCH_DIR");
    std::string name = ((chosen && *chosen) ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path()) /
                       "jinglecart-bench-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) return {};
    return name;
}

struct Figures {
    double mean = 0, p99 = 0, max = 0;
};

Figures figuresOf(std::vector<double> samples) {
    Figures f;
    if (samples.empty()) return f;
    std::sort(samples.begin(), samples.end());
    for (double s : samples) f.mean += s;
    f.mean /= static_cast<double>(samples.size());
    f.p99 = samples[samples.size() * 99 / 100];
    f.max = samples.back();
    return f;
}

void BM_StoreCommit(benchmark::State& state) {
    const std::filesystem::path folder = benchFolder();
    if (folder.empty()) {
        state.SkipWithError("could not make a folder for the save file");
        return;
    }
    {
        auto store = jc::Store::open(
            folder / "save.txt", [](const std::string& line) { std::fprintf(stderr, "store: %s\n", line.c_str()); });
        std::vector<std::string> keys;
        for (int k = 0; k < 100; ++k) {
            keys.push_back("Key" + std::to_string(k));
            store->setInt(keys.back(), k);
        }
        store->commitNow();
        keys.resize(50);

        using Clock = std::chrono::steady_clock;
        std::vector<double> frameMs, diskMs;
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            auto start = Clock::now();
            for (size_t k = 0; k < keys.size(); ++k) store->setInt(keys[k], frame * 100 + static_cast<int>(k));
            store->endFrame();
            auto ended = Clock::now();
            store->waitIdle();
            auto onDisk = Clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(ended - start).count());
            diskMs.push_back(std::chrono::duration<double, std::milli>(onDisk - ended).count());
            state.SetIterationTime(frameMs.back() / 1000.0);
        }
        const Figures f = figuresOf(frameMs), d = figuresOf(diskMs);
        state.counters["frame_ms"] = f.mean;
        state.counters["frame_p99_ms"] = f.p99;
        state.counters["frame_budget_ratio"] = f.mean / kFrameBudgetMs;
        state.counters["disk_ms"] = d.mean;
        state.counters["disk_p99_ms"] = d.p99;
        state.counters["disk_max_ms"] = d.max;
        state.counters["disk_budget_ratio"] = d.mean / kFrameBudgetMs;
        char label[240];
        std::snprintf(label, sizeof label,
                      "frame %.4f ms = %.2f%% of 16.67 ms (p99 %.3f ms); on disk %.2f ms = %.2f frames "
                      "(p99 %.2f ms = %.2f frames, max %.2f ms)",
                      f.mean, 100.0 * f.mean / kFrameBudgetMs, f.p99, d.mean, d.mean / kFrameBudgetMs, d.p99,
                      d.p99 / kFrameBudgetMs, d.max);
        state.SetLabel(label);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StoreCommit)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
