// The game on an Android phone: SDL's activity starts this main loop on a thread of its own,
// already attached to the Java VM. The publisher's host app is reached over JNI, the save file
// and analytics live in the app's internal storage, and the data files (levels.json,
// town.json, traffic.json) come out of the assets.
#include "engine/engine.hpp"
#include "engine/store/data_dir.hpp"
#include "frontend/frontend.hpp"
#include "game/level/level_manager.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/jni/jni_host.hpp"
#include "scenes/level_data.hpp"
#include "scenes/scenes.hpp"
#include "scenes/town_data.hpp"
#include "scenes/traffic_data.hpp"

#include <SDL.h>
#include <SDL_main.h>
#include <SDL_system.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace jc;

// Copies an asset out of the APK, where only SDL can read it, to a plain file the game reads.
bool copyAsset(const char* asset, const std::filesystem::path& to) {
    SDL_RWops* in = SDL_RWFromFile(asset, "rb");
    if (!in) return false;
    std::vector<char> bytes;
    char buf[65536];
    size_t n = 0;
    while ((n = SDL_RWread(in, buf, 1, sizeof buf)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    SDL_RWclose(in);
    const std::filesystem::path temp = to.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, to, ec);
    return !ec;
}

}  // namespace

int main(int, char**) {
    const char* internal = SDL_AndroidGetInternalStoragePath();
    if (!internal) {
        SDL_Log("jinglecart: no internal storage: %s", SDL_GetError());
        return 1;
    }
    const std::filesystem::path dataDir(internal);
    // The level scene is built from the town, its level routes and its traffic.
    const std::pair<const char*, void (*)(const std::filesystem::path&)> dataFiles[] = {
        {"levels.json", scenes::useLevelFile},
        {"town.json", scenes::useTownFile},
        {"traffic.json", scenes::useTrafficFile}};
    for (const auto& [name, use] : dataFiles) {
        const std::filesystem::path file = dataDir / name;
        if (!copyAsset(name, file)) {
            SDL_Log("jinglecart: %s cannot be copied out of the assets: %s", name, SDL_GetError());
            return 1;
        }
        use(file);
    }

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

    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK) return 1;
    // SDL hands out a new local reference to its activity each time; the host releases it.
    JniHost host(*vm, [](JNIEnv&) { return static_cast<jobject>(SDL_AndroidGetActivity()); });
    HostApp::setCurrent(&host);

    GameSettings settings;
#if JC_DOMESTIC
    settings.bridge.Locale_area = gnhw::CN;
#endif
    registerGameScenes(engine, settings);
    engine.loadSceneNow(engine.sceneNames().front());

    WindowOptions w;
    w.onPause = [] {
        if (LevelManager* level = LevelManager::Instance.get(); level && level->OnlyOnce) level->Pause();
    };
    const int rc = runWindowed(engine, w);
    engine.commitNow();
    HostApp::setCurrent(nullptr);
    Analytics::setCurrent(nullptr);
    return rc;
}
