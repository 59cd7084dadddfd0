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

void BM_StoreCommit(benchmark::State& state) {
    const std::filesystem::path folder = benchFolder();
    if (folder.empty()) {
        state.SkipWithError("could not make a folder for the save file");
        return;
    }
    {
        auto store = jc::Store::open(folder / "save.txt",
                                     [](const std::string& line) { std::fprintf(stderr, "store: %s\n", line.c_str()); });
        std::vector<std::string> keys;
        for (int k = 0; k < 100; ++k) {
            keys.push_back("Key" + std::to_string(k));
            store->setInt(keys.back(), k);
        }
        store->commitNow();
        keys.resize(50);

        using Clock = std::chrono::steady_clock;
        double frameSum = 0, frameMax = 0, diskSum = 0, diskMax = 0;
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            auto start = Clock::now();
            for (size_t k = 0; k < keys.size(); ++k) store->setInt(keys[k], frame * 100 + static_cast<int>(k));
            store->endFrame();
            auto ended = Clock::now();
            store->waitIdle();
            auto onDisk = Clock::now();
            double frameMs = std::chrono::duration<double, std::milli>(ended - start).count();
            double diskMs = std::chrono::duration<double, std::milli>(onDisk - ended).count();
            state.SetIterationTime(frameMs / 1000.0);
            frameSum += frameMs;
            frameMax = std::max(frameMax, frameMs);
            diskSum += diskMs;
            diskMax = std::max(diskMax, diskMs);
        }
        const double frameMean = frameSum / frame, diskMean = diskSum / frame;
        state.counters["frame_ms"] = frameMean;
        state.counters["frame_max_ms"] = frameMax;
        state.counters["frame_budget_ratio"] = frameMean / kFrameBudgetMs;
        state.counters["disk_ms"] = diskMean;
        state.counters["disk_max_ms"] = diskMax;
        state.counters["disk_budget_ratio"] = diskMean / kFrameBudgetMs;
        char label[200];
        std::snprintf(label, sizeof label,
                      "frame %.4f ms = %.2f%% of 16.67 ms (max %.3f ms); on disk %.2f ms = %.2f frames (max %.2f ms)",
                      frameMean, 100.0 * frameMean / kFrameBudgetMs, frameMax, diskMean, diskMean / kFrameBudgetMs,
                      diskMax);
        state.SetLabel(label);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StoreCommit)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
