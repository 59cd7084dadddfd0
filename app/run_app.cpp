// jinglecart's start-up, shared by the desktop and the browser: reads the command line, opens
// the data folder, makes the engine, the publisher's host and the system services, and plays
// the game in a window or headless.
#include "options.hpp"
#include "platform_start.hpp"

#include "engine/engine.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/folder_lock.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/level/back_key.hpp"
#include "game/level/game_time.hpp"
#include "game/level/level_pause.hpp"
#include "game/state/player_settings.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/desktop_system.hpp"
#include "platform/host/desktop_host.hpp"
#include "scenes/publisher_data.hpp"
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
#include <tuple>

namespace {

using namespace jc;

const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void printStoreNotice(const std::string& notice) { std::cout << "[store] " << notice << std::endl; }

// The data folder as this run may use it: the store, and whether analytics may be written there.
struct DataFolder {
    std::unique_ptr<Store> store;
    std::unique_ptr<FolderLock> lock;  // held until the game ends
    bool writable = false;
};

// One game writes a data folder at a time. A second game on the same folder plays on with the
// progress it finds there but writes nothing (no save, no analytics), so it can never mix its
// writes with the first one's; so does a game that cannot take the lock safely (a link or
// something else planted in the lock file's place), since it cannot tell whether another game
// is playing there. A folder that cannot be made at all leaves the game playing with its
// progress in memory.
DataFolder openDataFolder(const std::filesystem::path& dir, const app::Options& o) {
    DataFolder out;
    const std::filesystem::path file = saveFileIn(dir, o.classic);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        printStoreNotice("Cannot create the data folder " + dir.string() + " (" + ec.message() +
                         "); the game plays on, but progress will not be kept.");
        out.store = Store::inMemory();
        return out;
    }
    if (const auto notice = app::platformKeepsNoProgress()) {
        printStoreNotice(*notice);
        out.store = Store::openReadOnly(file, printStoreNotice);
        return out;
    }
    std::string why;
    switch (FolderLock::acquire(dir, out.lock, why)) {
        case FolderLock::Result::Taken:
            printStoreNotice("Another Jingle Cart is using the data folder " + dir.string() +
                             ", so this one plays on without saving.");
            out.store = Store::openReadOnly(file, printStoreNotice);
            return out;
        case FolderLock::Result::Failed:
            printStoreNotice("The data folder " + dir.string() + " cannot be locked (" + why +
                             "), so this game plays on without saving: another game may be using the folder.");
            out.store = Store::openReadOnly(file, printStoreNotice);
            return out;
        case FolderLock::Result::Held:
            break;
    }
    out.store = Store::open(file, printStoreNotice);
    out.writable = true;
    return out;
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

// The last save of a run, when the game ends: whether it reached the disk is said in plain
// words, and a save that failed makes the exit status 1, so neither a player nor a script is
// told that progress was kept when it was not.
int saveAtTheEnd(Engine& engine, bool interrupted) {
    const bool saved = engine.commitNow();
    if (!saved) {
        std::cout << (interrupted ? "interrupted: " : "") << "the progress of this run could NOT be saved to "
                  << engine.store().file() << " (see above); what was won since the last good save is lost"
                  << std::endl;
        std::cerr << "jinglecart: the last save failed; progress since the last good save is lost" << std::endl;
        return 1;
    }
    if (interrupted)
        std::cout << (engine.store().saving() ? "interrupted: progress saved, stopping"
                                              : "interrupted: stopping (this game was not saving its progress)")
                  << std::endl;
    return 0;
}

// With --fixed-dt every frame lasts exactly that long and frames run as fast as they can;
// without it, frames follow the wall clock at about 60 a second, as on a phone. With --frames
// the run stops after that many frames; without, it runs until the game quits, or until
// SIGINT or SIGTERM, which end the frame in hand, save and exit (with 1 when the save failed).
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
    return saveAtTheEnd(engine, g_interrupted != 0);
}

// Seeded from the command line, or else from the clock.
EngineOptions engineOptionsFor(const app::Options& o, std::unique_ptr<Store> store) {
    EngineOptions eo;
    eo.seed =
        o.seedGiven ? o.seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    eo.store = std::move(store);
    return eo;
}

// The log goes to the standard output, each line stamped with the real time.
void printLogOf(Engine& engine) {
    engine.log().setSink([&engine](const LogLine& l) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "[%8.3f] ", engine.time().realtimeSinceStartup);
        // Each line is flushed, so a game that is killed has printed everything up to that moment.
        std::cout << stamp << levelName(l.level) << ": " << l.text << std::endl;
    });
}

DesktopHostOptions hostOptionsFor(const app::Options& o) {
    DesktopHostOptions hostOptions;
    // The host's MORE GAMES page is the publisher's (a file that cannot be read is said by the menu).
    try {
        hostOptions.moreGamesUrl = scenes::gamePublisherData().moreGames;
    } catch (const scenes::PublisherDataError&) {
    }
    if (o.adMode) hostOptions.adMode = *o.adMode;
    if (!o.region.empty()) hostOptions.region = *parseHostRegion(o.region);
    hostOptions.noFill = o.noFill;
    if (o.adInterval) hostOptions.adInterval = *o.adInterval;
    // As a real ad SDK would be told by its app: no interstitial while a level's clock runs.
    hostOptions.playerBusy = [] { return GameTime::counting(); };
#if JC_HAVE_FRONTEND
    hostOptions.shownInWindow = !o.headless;
#endif
    return hostOptions;
}

// Plays the loaded game to its end, in the window unless told headless; the exit status.
int play(Engine& engine, const app::Options& o, DesktopHost& host) {
#if JC_HAVE_FRONTEND
    if (o.headless) return runHeadless(engine, o, host);
    WindowOptions w;
    w.frames = o.frames.value_or(0);
    w.fixedDt = o.fixedDt;
    w.drawEvery = o.drawEvery;
    if (o.windowSize) std::tie(w.width, w.height) = *o.windowSize;
    w.screenshot = o.screenshot;
    w.replay = o.replay;
    w.record = o.record;
    w.frameTimes = o.frameTimes;
    HostOverlay overlay(host);
    w.overlay = &overlay;
    w.autoplay = o.autoplay;
    // Esc, a controller's Start or a phone's Back key: the game's back key.
    w.onBack = [] { pressBackKey(); };
    // Going to the background, or leaving the window, pauses a running level.
    w.onPause = [] { pauseRunningLevel(); };
    int rc = runWindowed(engine, w);
    if (const int saved = saveAtTheEnd(engine, false); rc == 0) rc = saved;
    return rc;
#else
    if (!o.headless) std::cout << "this build has no window; running headless\n";
    return runHeadless(engine, o, host);
#endif
}

// The player's settings: their own file beside the save, written only by the game that holds
// the folder. Shadows and snow as the command line says for this run, else as the player chose.
void openPlayerSettings(Engine& engine, const app::Options& o, const std::filesystem::path& dataDir, bool writable) {
    PlayerSettings::of(engine).open(settingsFileIn(dataDir), writable, [&engine](const std::string& line) {
        engine.log().write(LogLevel::Warning, line);
    });
    if (o.quality) {
        PlayerSettings::of(engine).setForThisRun(Setting::Quality, static_cast<int>(*o.quality));
        engine.log().write(LogLevel::Info, "graphics quality: " + std::string(qualityChoiceName(*o.quality)));
    }
}

GameSettings gameSettingsFor(const app::Options& o, const DesktopHostOptions& hostOptions, Engine& engine) {
    GameSettings settings;
    settings.bridge = bridgeSettingsFor(hostOptions, o.demo);
    settings.classic = o.classic;
    settings.autoplay = o.autoplay;
    // The command line's choice holds for this run (the page shows it); otherwise the player's.
    PlayerSettings& player = PlayerSettings::of(engine);
    if (o.ghosts) player.setForThisRun(Setting::Ghosts, *o.ghosts ? 1 : 0);
    settings.ghosts = player.on(Setting::Ghosts);
    return settings;
}

}  // namespace

namespace jc::app {

int runApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = parseOptions(args, error);
    if (!parsed) {
        std::cerr << "jinglecart: " << error << "\n" << usage();
        return 2;
    }
    const Options& o = *parsed;
    if (o.help) {
        std::cout << usage();
        return 0;
    }

    const std::filesystem::path dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    DataFolder folder = openDataFolder(dataDir, o);
    Engine engine(engineOptionsFor(o, std::move(folder.store)));
    printLogOf(engine);
    openPlayerSettings(engine, o, dataDir, folder.writable);
    JsonlAnalytics analytics(analyticsFileIn(dataDir));
    if (folder.writable) Analytics::setCurrent(&analytics);

    const DesktopHostOptions hostOptions = hostOptionsFor(o);
    DesktopHost host(hostOptions);
    HostApp::setCurrent(&host);
    DesktopSystemOptions systemOptions;
    systemOptions.toast = [&host](const std::string& text) { host.showToast(std::string(GameTexts::shown(text))); };
    adaptSystemServices(systemOptions);
    DesktopSystem system(systemOptions);
    AndroidSystem::setCurrent(&system);

    registerGameScenes(engine, gameSettingsFor(o, hostOptions, engine));
    engine.loadSceneNow(engine.sceneNames().front());
    const int rc = play(engine, o, host);
    AndroidSystem::setCurrent(nullptr);
    HostApp::setCurrent(nullptr);
    Analytics::setCurrent(nullptr);
    return rc;
}

}  // namespace jc::app
