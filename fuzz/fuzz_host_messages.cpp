// The host message handler: the bridge on a scripted host, fed a script of host messages (any
// bytes), frames and the requests that make the host answer. A line is one of
//   frames N       N frames of 1/64 s          video          a rewarded video with its actions
//   queue MESSAGE  a message on the next frame insert         an interstitial
//   exit           the exit question           gamecenter     the game centre entry
// and any other line is sent to the bridge object as a message at once. Nothing a host sends may
// crash the game or reach undefined behaviour.
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace jc;

// One line of the script.
void perform(std::string_view line, ScriptedHost& host, FrameDriver& driver, int& paid) {
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    ADManager* bridge = ADManager::_instance.get();
    if (word == "frames") {
        int n = 0;
        for (char c : rest.substr(0, 3))
            if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
        driver.step(n);
    } else if (word == "queue") {
        host.queue(std::string(rest));
    } else if (bridge && word == "video") {
        bridge->showVideo(Action([&paid] { ++paid; }), Action([&paid] { --paid; }));
    } else if (bridge && word == "insert") {
        bridge->showInsert();
    } else if (bridge && word == "exit") {
        bridge->reigstExitCb(Action([&paid] { paid += 100; }));
        bridge->exitGame();
    } else if (bridge && word == "gamecenter") {
        bridge->enterVivoGameCenter(Action([&paid] { paid += 1000; }));
    } else {
        host.send(line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    ScriptedHost host;
    RecordingSystem system;
    HostApp::setCurrent(&host);
    AndroidSystem::setCurrent(&system);
    {
        int paid = 0;  // outlives the engine, whose bridge holds actions that count into it
        Engine engine;
        engine.registerScene("Startup", [](Scene& s) { buildADManager(s); });
        FrameDriver driver(engine, 1.0f / 64.0f);
        driver.load("Startup");
        driver.step();
        for (size_t pos = 0; pos < script.size();) {
            const size_t end = std::min(script.find('\n', pos), script.size());
            try {
                perform(script.substr(pos, end - pos), host, driver, paid);
            } catch (const ScriptError&) {
                // A request the bridge refuses (a timed action already pending) stops that request.
            }
            pos = end + 1;
        }
        driver.step(2);
    }
    HostApp::setCurrent(nullptr);
    AndroidSystem::setCurrent(nullptr);
    return 0;
}
