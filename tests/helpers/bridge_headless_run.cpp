// Plays two minutes of the ad bridge headless on the desktop host and prints the log: banner
// refreshes, interstitial pacing (the game's requests and the overseas automatic one), a
// rewarded video watched to the end and one closed early. A scripted player closes what the
// host opens, as one would on screen. Flags: --ad-mode N, --region EN|CN, --no-fill.
#include "engine/engine.hpp"
#include "game/bridge/bridge.hpp"
#include "platform/android/desktop_system.hpp"
#include "platform/host/desktop_host.hpp"

#include <cstdio>
#include <string>
#include <vector>

using namespace jc;

int main(int argc, char** argv) {
    DesktopHostOptions options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--no-fill") {
            options.noFill = true;
        } else if (args[i] == "--ad-mode" && hasValue && parseAdMode(args[i + 1])) {
            options.adMode = *parseAdMode(args[++i]);
        } else if (args[i] == "--region" && hasValue && parseHostRegion(args[i + 1])) {
            options.region = *parseHostRegion(args[++i]);
        } else {
            std::fprintf(stderr, "usage: bridge_headless_run [--ad-mode N] [--region EN|CN] [--no-fill]\n");
            return 2;
        }
    }

    DesktopHost host(options);
    DesktopSystemOptions so;
    so.launch = [](const std::vector<std::string>& a) {
        std::printf("(would run %s %s)\n", a.at(0).c_str(), a.at(1).c_str());
        return true;
    };
    so.toast = [&host](const std::string& t) { host.showToast(t); };
    DesktopSystem system(so);
    HostApp::setCurrent(&host);
    AndroidSystem::setCurrent(&system);

    Engine engine;
    engine.log().setSink([&engine](const LogLine& l) {
        std::printf("[%7.3f] %s\n", engine.time().realtimeSinceStartup, l.text.c_str());
    });
    engine.registerScene("Startup", [&](Scene& s) {
        BridgeSettings settings;
        settings.Locale_area = options.region == HostRegion::CN ? gnhw::CN : gnhw::EN;
        buildADManager(s, settings);
    });
    engine.loadSceneNow("Startup");

    const float dt = 1.0f / 60.0f;
    float interstitialOpenFor = 0;
    Action reward([] { Log::info("reward paid"); });
    for (int frame = 0; frame < 130 * 60; ++frame) {
        engine.step(dt);
        const double t = engine.time().realtimeSinceStartup;
        auto at = [&](double second) { return t >= second && t - dt < second; };
        ADManager& bridge = *ADManager::_instance;
        if (at(5.0) || at(5.5)) bridge.showInsert();  // the game asks, twice
        if (at(10.0) || at(30.0)) bridge.showVideo(reward, {});
        if (at(17.0) || at(32.0)) host.closeVideo();  // after the end; then early
        if (host.screen().interstitialOpen) {
            interstitialOpenFor += dt;
            if (interstitialOpenFor >= 3.0f) {
                host.closeInterstitial();
                Log::info("player closed the interstitial");
            }
        } else {
            interstitialOpenFor = 0;
        }
    }
    HostApp::setCurrent(nullptr);
    AndroidSystem::setCurrent(nullptr);
    return 0;
}
