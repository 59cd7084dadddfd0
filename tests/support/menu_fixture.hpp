#pragma once
// Plays the real menu scene "MainMenu" from its builder: a save file in a fresh temporary folder,
// a clock the test sets, analytics recorded in memory, exact frame times. The ad bridge comes
// from the real start-up scene, on a scripted host with ads on and no spacing between
// interstitials (a domestic build with ad mode 5), so every request reaches the host.
#include "engine/driver/frame_driver.hpp"
#include "game/menu/main_menu_script.hpp"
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

class MenuFixture : public ::testing::Test, protected GameRun {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override;
    void TearDown() override;

    // Writes the keys, then loads "MainMenu" and runs its first frame (the start sequences).
    void openMenu(const KeyValues& keys = {});
    // Sets the local clock.
    void setDate(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

    int key(std::string_view name) const { return engine->store().getInt(name); }
    void setKey(std::string_view name, int value) { engine->store().setInt(name, value); }
    MainMenuScript& menu() const { return *MainMenuScript::Instance; }
    GameObject& object(const std::string& path) const { return driver->object(path); }
    template <class T>
    T& component(const std::string& path) const {
        return driver->component<T>(path);
    }
    bool shown(const std::string& path) const { return driver->isActive(path); }
    std::string text(const std::string& path) const { return component<Text>(path).text; }
    std::string coinLabel() const { return text("Canvas/Coins/TotalSP"); }
    // Taps the button at that path; false when it ignored the tap.
    bool press(const std::string& path) { return driver->press(path); }
    void run(double seconds) { driver->runFor(seconds); }
    bool runUntil(const std::function<bool()>& condition, double maxSeconds) {
        return driver->runUntil(condition, maxSeconds);
    }
    int interstitials() const { return host.count("showInsert"); }
    int scriptErrors() const { return engine->log().count("script error"); }
    bool logged(const std::string& fragment) const { return engine->log().contains(fragment); }

    // From the main menu through the garage and the delivery mode to the mode 1 level list, as a
    // player taps it.
    void toDeliveryLevels();

    TempFolder dir;
    ManualClock* clock = nullptr;
};

}  // namespace jc::test
