#pragma once
// Plays the real classic scene "zarn_santa" from its builder, as the `--classic` build does: its
// own save file (classic_save.txt) in a fresh temporary folder, the bridge from the real start-up
// scene on a scripted host with ads on, analytics and system services recorded, exact frame
// times. Each test is a fresh run of the app, so the menu's run-long fields start over.
#include "engine/driver/frame_driver.hpp"
#include "game/classic/button_code.hpp"
#include "game/classic/main_menu_code.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"
#include "support/temp_folder.hpp"

#include "support/game_boot.hpp"
#include "support/key_values.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace jc::test {

class ClassicFixture : public ::testing::Test, protected GameRun {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr const char* kMain = "MenuCanvas/MainPage";
    static constexpr const char* kPlay = "GameplayCanvas";

    void SetUp() override;
    void TearDown() override;

    // Writes the keys, then loads "zarn_santa" and runs its first frame.
    void openClassic(const KeyValues& keys = {});
    // Plays the frames until the scene has reloaded itself (at most `maxSeconds`).
    bool untilReloaded(double maxSeconds = 3.0);
    // From the main page: Play, then the level button at `position`, then the 3 s of loading.
    void startPosition(int position);
    // Waits for the ring and answers it with the call panel's button.
    void answerCall();
    // The cart rolls into the delivery trigger at the child's house of the level being played.
    void rollIntoTheHouse();
    // The autopilot drives the checkpoint chain to the house, steering as the arrows show; the
    // game seconds it took until the complete panel opened, or -1 past `maxSeconds`.
    double autopilotToTheHouse(double maxSeconds);

    MainMenuCode& menu() const { return *MainMenuCode::instance; }
    ButtonCode& level() const { return *ButtonCode::Instance; }
    MainMenuCode::Run& run() const { return engine->extension<MainMenuCode::Run>(); }
    int key(std::string_view name) const { return engine->store().getInt(name); }
    void setKey(std::string_view name, int value) { engine->store().setInt(name, value); }
    GameObject& object(const std::string& path) const { return driver->object(path); }
    bool shown(const std::string& path) const { return driver->isActive(path); }
    bool press(const std::string& path) { return driver->press(path); }
    void run(double seconds) { driver->runFor(seconds); }
    int scriptErrors() const { return engine->log().count("script error"); }
    GameObject& playerCart() const { return object("PlayerCart"); }

    TempFolder dir;
};

}  // namespace jc::test
