/*
 * Runs the main menu scene on a scripted host and checks which level buttons open, what a press
 * writes to the store and when the level scene replaces the menu. Keys go into the store before
 * the scene is loaded, and one step runs before anything is read, so the menu starts from the
 * seeded values. The fixture gives each test its own host, engine and driver, while the autoplay
 * test builds a fresh set for every case.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace jc::test {
namespace {

class LevelPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostApp::setCurrent(&host);
        registerGameScenes(engine);
    }
    // Runs before the members are destroyed, so the current host is cleared while this one still
    // exists.
    void TearDown() override { HostApp::setCurrent(nullptr); }
    void openMenu() {
        driver.load(scenes::kMainMenu);
        driver.step();
    }

    ScriptedHost host;
    Engine engine;
    // Must stay below engine: members are initialised in declaration order, and the driver is
    // built from the engine.
    FrameDriver driver{engine, 0.02f};
};

TEST_F(LevelPickerTest, OpensLevelsUpToOneAfterTheLastCompletedAndShowsTheBalance) {
    engine.store().setInt("Levels", 2);
    engine.store().setInt("TotalSP", 780);
    openMenu();
    EXPECT_EQ(driver.component<Text>("Canvas/Coins/TotalSP").text, "780");
    EXPECT_TRUE(driver.component<Button>("Canvas/Levels/Level3").interactable);
    EXPECT_FALSE(driver.component<Button>("Canvas/Levels/Level4").interactable);
    EXPECT_FALSE(driver.press("Canvas/Levels/Level4"));
}

TEST_F(LevelPickerTest, ALevelStartsTwoSecondsLaterBehindTheLoadingCover) {
    // A leftover mode 2 level, so the 0 read after the press shows that starting a mode 1 level
    // clears it.
    engine.store().setInt("LevelIndex2", 4);
    openMenu();
    ASSERT_TRUE(driver.press("Canvas/Levels/Level1"));
    EXPECT_TRUE(driver.isActive("Canvas/LoadingPanel"));
    EXPECT_EQ(engine.store().getInt("Mode"), 1);
    EXPECT_EQ(engine.store().getInt("LevelIndex"), 1);
    EXPECT_EQ(engine.store().getInt("LevelIndex2"), 0);
    driver.runFor(1.9);
    EXPECT_EQ(engine.activeSceneName(), scenes::kMainMenu);
    driver.runFor(0.2);
    EXPECT_EQ(engine.activeSceneName(), scenes::kLevel);
}

// The autoplayer starts the level after the last completed one, whatever the save file says.
TEST(LevelPickerAutoStart, PicksTheNextOpenLevelForAnyStoredCount) {
    // The expected level is the count held within 0 to 19, plus one: 2 gives 3, 20 gives 20 and -5
    // gives 1. INT_MAX is there because adding one before limiting it would overflow.
    const std::pair<int, int> cases[] = {{0, 1}, {2, 3}, {19, 20}, {20, 20}, {INT_MAX, 20}, {-5, 1}, {INT_MIN, 1}};
    for (const auto& [levels, started] : cases) {
        ScriptedHost host;
        HostApp::setCurrent(&host);
        Engine engine;
        GameSettings settings;
        settings.autoplay = true;
        registerGameScenes(engine, settings);
        FrameDriver driver{engine, 0.02f};
        engine.store().setInt("Levels", levels);
        driver.load(scenes::kMainMenu);
        driver.step();
        EXPECT_EQ(engine.store().getInt("LevelIndex"), started) << "Levels=" << levels;
        HostApp::setCurrent(nullptr);
    }
}

}  // namespace
}  // namespace jc::test
