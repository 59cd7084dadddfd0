#pragma once
// A real run of the game in one build (domestic or overseas) with the host's ad mode, for the
// tests that check what each build shows: the start-up scene has played its first frame, so the
// ad bridge exists; the scene under test is the fixture's to load.
#include "engine/driver/frame_driver.hpp"
#include "game/bridge/bridge.hpp"
#include "game/state/scene_names.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

#include <gtest/gtest.h>

namespace jc::test {

struct BuildCase {
    const char* name;
    bool domestic;
    int adMode;   // the host's answer
    bool videos;  // the rewarded-video buttons show
};
// Test lists and failures name the case instead of printing its bytes.
inline void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class BuildFixture : public ::testing::TestWithParam<BuildCase> {
protected:
    void SetUp() override {
        host.ggType = GetParam().adMode;
        HostApp::setCurrent(&host);
        AndroidSystem::setCurrent(&system);
        GameSettings settings;
        if (GetParam().domestic) settings.bridge.Locale_area = gnhw::CN;
        registerGameScenes(engine, settings);
    }
    void startUp() {
        driver.load(scenes::kStartup);
        driver.step();
    }
    void TearDown() override {
        HostApp::setCurrent(nullptr);
        AndroidSystem::setCurrent(nullptr);
    }
    bool shown(const std::string& path) { return driver.isActive(path); }

    ScriptedHost host;
    RecordingSystem system;
    Engine engine;
    FrameDriver driver{engine, 0.02f};
};

}  // namespace jc::test
