#pragma once
// Plays the real level scene "Scene_1" from its builder: a save file in a fresh temporary folder,
// the keys a menu would have written, analytics recorded in memory, exact frame times. The ad
// bridge comes from the real start-up scene, on a scripted host with ads on and no spacing
// between interstitials (a domestic build with ad mode 5), so every request reaches the host.
#include "engine/driver/frame_driver.hpp"
#include "game/level/level_manager.hpp"
#include "platform/analytics/analytics.hpp"
#include "platform/android/recording_system.hpp"
#include "platform/host/scripted_host.hpp"

#include "support/game_boot.hpp"
#include "support/key_values.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace jc::test {

class LevelFixture : public ::testing::Test, protected GameRun {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override;
    void TearDown() override;

    // Writes the keys, then loads "Scene_1" and runs its first frame (the start steps).
    void startLevel(const KeyValues& keys);
    int key(std::string_view name) const { return engine->store().getInt(name); }
    void setKey(std::string_view name, int value) { engine->store().setInt(name, value); }

    LevelManager& level() const { return *LevelManager::Instance; }
    GameObject& object(const std::string& path) const { return driver->object(path); }
    bool shown(const std::string& path) const { return driver->isActive(path); }
    // Game seconds, in whole frames.
    void run(double seconds) { driver->runFor(seconds); }
    bool logged(const std::string& fragment) const { return engine->log().contains(fragment); }
    int loggedCount(const std::string& fragment) const { return engine->log().count(fragment); }
    int scriptErrors() const { return engine->log().count("script error"); }
    bool press(const std::string& path) { return driver->press(path); }

    // The player's cart is frozen by the level (engine killed) rather than driving.
    bool cartFrozen() const;
    // Interstitials the host was asked for so far.
    int interstitials() const { return host.count("showInsert"); }
    // The host finishes the rewarded video being shown (watched to the end, or closed).
    void videoWatched() { host.send("onVideoComplete"); }
    void videoClosed() { host.send("onVideoClose"); }
    // Game seconds since the level scene was loaded.
    double sinceLoad() const { return engine->time().time - loadedAt; }
    // Runs frames until `seconds` of game time have passed since the load.
    void runUntilSinceLoad(double seconds) {
        while (sinceLoad() + 1e-6 < seconds) driver->step();
    }

    // Starts the drive of the level now loaded as the player would: answers the ring in mode 1,
    // or waits for Santa to walk to his cart and board it in mode 2.
    void beginDrive();
    // Lets the autopilot drive the player's cart through the level's checkpoint chain and into
    // the delivery trigger at the child's door, steering for the current checkpoint and the one
    // after it, as the route arrows show them. The game seconds until the delivery began, or a
    // negative number when it did not within `maxSeconds`.
    // `eachFrame` runs before every frame of the drive. The full autopilot sets off at once and
    // drives flat out; the cautious one drives as a careful first-time player (Autopilot's
    // driveCautiously: 2 s to react, 60 % of top speed, slow turns).
    enum class Driver { Full, Cautious };
    double autopilotToTheHouse(double maxSeconds, const std::function<void()>& eachFrame = {},
                               Driver style = Driver::Full);
    // Wins the level now loaded the way a player does, shortened: the cart is set down in the
    // delivery trigger at the house of the level being played; the complete panel shows 2 s
    // later. False when it did not show.
    bool deliver();

    double loadedAt = 0;

    std::filesystem::path dir;
};

}  // namespace jc::test
