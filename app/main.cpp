// jinglecart: opens the game in a window, or runs it headless for checks.
#include "options.hpp"

#include "engine/engine.hpp"
#include "engine/store/data_dir.hpp"
#include "game/classic/button_code.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/level/level_manager.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/desktop_system.hpp"
#include "platform/host/desktop_host.hpp"
#include "scenes/scenes.hpp"

#if JC_HAVE_FRONTEND
#include "frontend/frontend.hpp"
#include "frontend/host/host_overlay.hpp"
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <system_error>
#include <thread>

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

std::unique_ptr<Store> openStore(const std::filesystem::path& dir, const app::Options& o, std::string& problem) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        problem = "cannot create the data folder " + dir.string() + ": " + ec.message();
        return nullptr;
    }
    return Store::open(saveFileIn(dir, o.classic), [](const std::string& notice) { std::cout << "[store] " << notice << std::endl; });
}

// The bridge is built for the region the desktop host plays.
BridgeSettings bridgeSettingsFor(const DesktopHostOptions& host, bool demo) {
    BridgeSettings s;
    s.Locale_area = host.region == HostRegion::CN ? gnhw::CN : gnhw::EN;
    s.demo = demo;
    return s;
}

volatile std::sig_atomic_t g_interrupted = 0;

void interrupt(int) { g_interrupted = 1; }

// With --fixed-dt every frame lasts exactly that long and frames run as fast as they can;
// without it, frames follow the wall clock at about 60 a second, as on a phone. With --frames
// the run stops after that many frames; without, it runs until the game quits, or until
// SIGINT or SIGTERM, which end the frame in hand, save and exit cleanly.
int runHeadless(Engine& engine, const app::Options& o, const DesktopHost& host) {
    std::signal(SIGINT, interrupt);
    std::signal(SIGTERM, interrupt);
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(16667);
    auto last = clock::now();
    for (long f = 0; !o.frames || f < *o.frames; ++f) {
        if (g_interrupted || host.screen().quitRequested || engine.quitRequested()) break;
        if (o.fixedDt) {
            engine.step(*o.fixedDt);
            continue;
        }
        const auto now = clock::now();
        const auto loadsBefore = engine.sceneLoadCount();
        engine.step(std::chrono::duration<float>(now - last).count());
        std::cout.flush();
        last = now;
        // A frame that loaded a scene is followed at once by the new scene's first frame,
        // so a one-frame scene like "Load" costs no extra wait.
        if (engine.sceneLoadCount() == loadsBefore) std::this_thread::sleep_until(now + frame);
    }
    engine.commitNow();
    if (g_interrupted) std::cout << "interrupted: progress saved, stopping" << std::endl;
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
    const std::filesystem::path dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    auto store = openStore(dataDir, o, problem);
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
    JsonlAnalytics analytics(dataDir / "analytics.jsonl");
    Analytics::setCurrent(&analytics);

    DesktopHostOptions hostOptions;
    if (o.adMode) hostOptions.adMode = *o.adMode;
    if (!o.region.empty()) hostOptions.region = *parseHostRegion(o.region);
    hostOptions.noFill = o.noFill;
#if JC_HAVE_FRONTEND
    hostOptions.shownInWindow = !o.headless;
#endif
    DesktopHost host(hostOptions);
    HostApp::setCurrent(&host);
    DesktopSystemOptions systemOptions;
    systemOptions.toast = [&host](const std::string& text) { host.showToast(std::string(GameTexts::shown(text))); };
    DesktopSystem system(systemOptions);
    AndroidSystem::setCurrent(&system);

    GameSettings settings;
    settings.bridge = bridgeSettingsFor(hostOptions, o.demo);
    settings.classic = o.classic;
    settings.autoplay = o.autoplay;
    registerGameScenes(engine, settings);
    engine.loadSceneNow(engine.sceneNames().front());
    int rc = 0;
#if JC_HAVE_FRONTEND
    if (!o.headless) {
        WindowOptions w;
        w.frames = o.frames.value_or(0);
        w.fixedDt = o.fixedDt;
        w.screenshot = o.screenshot;
        w.replay = o.replay;
        w.record = o.record;
        HostOverlay overlay(host);
        w.overlay = &overlay;
        // Esc, a controller's Start or going to the background pause a running level.
        w.onPause = [] {
            if (LevelManager* level = LevelManager::Instance.get(); level && level->OnlyOnce) level->Pause();
            // The classic controller pauses only while its level is on screen.
            if (ButtonCode* classic = ButtonCode::Instance.get(); classic && classic->OnlyOnce && classic->isActiveAndEnabled())
                classic->Pause();
        };
        rc = runWindowed(engine, w);
        engine.commitNow();
    } else {
        rc = runHeadless(engine, o, host);
    }
#else
    if (!o.headless) std::cout << "this build has no window; running headless\n";
    rc = runHeadless(engine, o, host);
#endif
    AndroidSystem::setCurrent(nullptr);
    HostApp::setCurrent(nullptr);
    Analytics::setCurrent(nullptr);
    return rc;
}
