// jinglecart: opens the game in a window, or runs it headless for checks.
#include "options.hpp"

#include "engine/engine.hpp"
#include "platform/analytics/analytics.hpp"
#include "scenes/scenes.hpp"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace {

using namespace jc;

const char* levelName(LogLevel l) {
    switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}

std::unique_ptr<Store> openStore(const app::Options& o, std::string& problem) {
    const std::filesystem::path dir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        problem = "cannot create the data folder " + dir.string() + ": " + ec.message();
        return nullptr;
    }
    return Store::open(saveFileIn(dir, o.classic), [](const std::string& notice) { std::cout << "[store] " << notice << std::endl; });
}

int runHeadless(Engine& engine, const app::Options& o) {
    const float dt = o.fixedDt.value_or(1.0f / 60.0f);
    const long frames = o.frames.value_or(300);
    for (long f = 0; f < frames; ++f) engine.step(dt);
    engine.commitNow();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = app::parseOptions(args, error);
    if (!parsed) {
        std::cerr << "jinglecart: " << error << "\n" << app::usage();
        return 2;
    }
    const app::Options& o = *parsed;
    if (o.help) {
        std::cout << app::usage();
        return 0;
    }

    std::string problem;
    auto store = openStore(o, problem);
    if (!store) {
        std::cerr << "jinglecart: " << problem << "\n";
        return 1;
    }

    EngineOptions eo;
    eo.seed = o.seedGiven ? o.seed
                          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    eo.store = std::move(store);
    Engine engine(std::move(eo));
    engine.log().setSink([&engine](const LogLine& l) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "[%8.3f] ", engine.time().realtimeSinceStartup);
        std::cout << stamp << levelName(l.level) << ": " << l.text << "\n";
    });
    registerGameScenes(engine);
    engine.loadSceneNow(engine.sceneNames().front());
    return runHeadless(engine, o);
}
