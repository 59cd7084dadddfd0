/*
 * Copies the game's data files and font out of the assets into a folder, then builds and runs the
 * game on top of them. Each data file is pointed at its copy before the store, the engine and the
 * scenes are set up. The analytics, host and system services become the current ones before the
 * first scene loads. Frames run inside the function the caller supplies, whose result is the exit
 * code; a standard exception on the way gives 1. A failed copy or a missing store ends the start
 * before any engine exists.
 */
#include "android_game.hpp"

#include "engine/engine.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/file_io.hpp"
#include "game/level/back_key.hpp"
#include "game/level/level_pause.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/jni/jni_host.hpp"
#include "platform/jni/jni_system.hpp"
#include "scenes/data_files.hpp"
#include "scenes/scenes.hpp"

#include <SDL.h>

#include <chrono>
#include <system_error>
#include <utility>
#include <vector>

namespace jc {
namespace {

// Everything in an asset, read through SDL (only SDL can read the APK's assets).
bool readAsset(const std::string& name, std::string& bytes, std::string* error) {
    SDL_RWops* in = SDL_RWFromFile(name.c_str(), "rb");
    if (!in) {
        if (error) *error = name + " is not in the assets: " + SDL_GetError();
        return false;
    }
    bytes.clear();
    char buf[65536];
    size_t n = 0;
    while ((n = SDL_RWread(in, buf, 1, sizeof buf)) > 0) bytes.append(buf, n);
    SDL_RWclose(in);
    return true;
}

// The asset is read whole into memory before the target is touched, so one that cannot be opened
// leaves an earlier copy in place.
bool copyAsset(const std::string& prefix, const std::string& name, const std::filesystem::path& to,
               std::string* error) {
    std::string bytes;
    if (!readAsset(prefix + name, bytes, error)) return false;
    std::error_code ec;
    // The font's name contains a folder: "fonts/NotoSansCJK-game.otf" needs folder/fonts to exist
    // before the write. The error code overload keeps a failure here from throwing.
    std::filesystem::create_directories(to.parent_path(), ec);
    if (std::string problem = files::replaceAtomically(to, bytes); !problem.empty()) {
        if (error) *error = problem;
        return false;
    }
    return true;
}

}  // namespace

bool copyGameAssets(const std::string& assetPrefix, const std::filesystem::path& folder, std::string* error) {
    // Stops at the first failure; files copied before it stay in the folder.
    for (const scenes::DataFile& file : scenes::dataFiles())
        if (!copyAsset(assetPrefix, file.name, folder / file.name, error)) return false;
    return copyAsset(assetPrefix, kGameFontAsset, folder / kGameFontAsset, error);
}

int runAndroidGame(const AndroidStart& start) {
    // Landscape either way up, as the manifest says too; the Back key comes to the game instead
    // of finishing the activity.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    const std::filesystem::path& dataDir = start.internalStorage;
    std::string error;
    if (!copyGameAssets(start.assetPrefix, dataDir, &error)) {
        SDL_Log("jinglecart: the game's files cannot be copied out of the assets: %s", error.c_str());
        return 1;
    }
    for (const scenes::DataFile& file : scenes::dataFiles()) file.use(dataDir / file.name);

    // False selects the save file of the non-classic game, the choice the desktop takes from
    // --classic.
    auto store = Store::open(saveFileIn(dataDir, false),
                             [](const std::string& notice) { SDL_Log("[store] %s", notice.c_str()); });
    if (!store) return 1;
    EngineOptions eo;
    eo.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    eo.store = std::move(store);
    Engine engine(std::move(eo));
    engine.log().setSink([](const LogLine& l) { SDL_Log("%s", l.text.c_str()); });
    JsonlAnalytics analytics(analyticsFileIn(dataDir));
    Analytics::setCurrent(&analytics);

    int rc = 1;
    try {
        // SDL hands out a new local reference to its activity each time; the host and the
        // services release it.
        JniHost host(*start.vm, start.activity);
        // The callback holds a reference to the engine, which is declared outside the try block
        // and so outlives this object.
        JniSystem system(*start.vm, start.activity, [&engine] { engine.quit(); });
        HostApp::setCurrent(&host);
        AndroidSystem::setCurrent(&system);

        GameSettings settings;
        if (start.domestic) settings.bridge.Locale_area = gnhw::CN;
        registerGameScenes(engine, settings);
        // Scenes must be registered by now, since the start scene is the first name in the
        // engine's list.
        engine.loadSceneNow(engine.sceneNames().front());

        WindowOptions w;
        w.font = {(dataDir / kGameFontAsset).string(), 0};
        w.onPause = [] { pauseRunningLevel(); };
        w.onBack = [] { pressBackKey(); };
        rc = start.run(engine, w);
        engine.commitNow();
    } catch (const std::exception& e) {
        SDL_Log("jinglecart: the game cannot start: %s", e.what());
        rc = 1;
    }
    AndroidSystem::setCurrent(nullptr);
    HostApp::setCurrent(nullptr);
    // The analytics object is a local, so the pointer to it is cleared before the return destroys
    // it.
    Analytics::setCurrent(nullptr);
    for (const scenes::DataFile& file : scenes::dataFiles()) file.use({});
    return rc;
}

}  // namespace jc
