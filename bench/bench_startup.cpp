// Start-up to the menu, measured from process start: the chain's own delay is one second, so
// the figure is that second plus what loading the three scenes costs.
#include "frame_budget.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// The whole headless process playing 600 s of autoplay (30,000 frames of 0.02 s), start-up and
// exit included: its wall time, and its processor time, which a loaded machine stretches less.
// Goal: 1000 times real time or more (600 s in 0.6 s); "budget_ratio" is the wall time against
// that 0.6 s.
void BM_HeadlessAutoplayProcess(benchmark::State& state) {
    constexpr double kGameSeconds = 600.0;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        char dir[] = "/tmp/jc_bench_autoplay_XXXXXX";
        if (!mkdtemp(dir)) {
            state.SkipWithError("could not make a data folder");
            return;
        }
        std::string app = JC_APP_PATH;
        std::vector<std::string> args{app,        "--headless", "--autoplay", "--fixed-dt", "0.02",
                                      "--frames", "30000",      "--data-dir", dir};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, app.c_str(), &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        int status = 0;
        rusage usage{};
        if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the headless game did not play its frames and exit cleanly");
            return;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wall += s;
        cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        state.SetIterationTime(s);
        std::filesystem::remove_all(dir);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_speed"] = kGameSeconds * n / wall;
    state.counters["cpu_game_speed"] = kGameSeconds * n / cpu;
    state.counters["budget_ratio"] = wall / n / (kGameSeconds / 1000.0);
}
BENCHMARK(BM_HeadlessAutoplayProcess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc::bench
