// Start-up to the menu, measured from process start: the chain's own delay is one second, so
// the figure is that second plus what loading the three scenes costs.
#include "frame_budget.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

extern char** environ;

namespace jc::bench {
namespace {

// Seconds from spawning the headless game until it prints that the menu is loaded; -1 on failure.
double secondsToMenu() {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    char dir[] = "/tmp/jc_bench_startup_XXXXXX";
    if (!mkdtemp(dir)) return -1;
    std::string app = JC_APP_PATH;
    std::vector<std::string> args{app, "--headless", "--frames", "120", "--data-dir", dir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, app.c_str(), &fa, nullptr, argv.data(), environ) != 0) return -1;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    std::string seen;
    char buf[512];
    double result = -1;
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find("scene 'MainMenu' loaded") != std::string::npos) {
            result = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    kill(pid, SIGKILL);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    std::string cleanup = std::string(dir);
    std::remove((cleanup + "/analytics.jsonl").c_str());
    rmdir(dir);
    return result;
}

void BM_StartupToMenu(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        const double s = secondsToMenu();
        if (s < 0) {
            state.SkipWithError("the game did not reach the menu");
            return;
        }
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    state.counters["worst_s"] = worst;
    state.counters["over_chain_delay_ms"] = (worst - 1.0) * 1000.0;
    state.counters["over_delay_budget_ratio"] = (worst - 1.0) / kFrameBudgetSeconds;
}
BENCHMARK(BM_StartupToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc::bench
