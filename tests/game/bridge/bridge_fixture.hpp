#pragma once
// A start-up scene holding the real bridge object, on a scripted host and recording Android
// services, stepped in frames of 1/64 s so that the bridge's real-time clocks add up exactly.
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace jc::test {

class BridgeFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr int kSecond = 64;  // frames

    BridgeFixture() {
        HostApp::setCurrent(&host);
        AndroidSystem::setCurrent(&system);
    }
    ~BridgeFixture() override {
        HostApp::setCurrent(nullptr);
        AndroidSystem::setCurrent(nullptr);
    }

    static BridgeSettings overseas() { return BridgeSettings{}; }
    static BridgeSettings domestic() {
        BridgeSettings s;
        s.Locale_area = gnhw::CN;
        return s;
    }

    // Registers "Startup" with the bridge object and whatever `extra` adds after it, loads it
    // and runs one frame, so the bridge has started.
    void start(BridgeSettings settings = {}, SceneBuilder extra = {}) {
        engine.registerScene("Startup", [settings, extra](Scene& s) {
            buildADManager(s, settings);
            if (extra) extra(s);
        });
        driver.load("Startup");
        driver.step();
    }
    void seconds(double s) { driver.step(static_cast<int>(s * kSecond + 0.5)); }

    ADManager& bridge() { return *ADManager::_instance; }
    int calls(std::string_view method) const { return host.count(method); }
    int logged(std::string_view line) { return engine.log().count(line); }
    // Log lines that are exactly `line`.
    int loggedExactly(std::string_view line) {
        int n = 0;
        for (const auto& l : engine.log().lines()) n += l.text == line ? 1 : 0;
        return n;
    }

    ScriptedHost host;
    RecordingSystem system;
    Engine engine;
    ManualClock& clock = installClock();
    FrameDriver driver{engine, kFrame};

private:
    ManualClock& installClock() {
        auto owned = std::make_unique<ManualClock>();
        ManualClock& c = *owned;
        engine.setClock(std::move(owned));
        return c;
    }
};

}  // namespace jc::test
