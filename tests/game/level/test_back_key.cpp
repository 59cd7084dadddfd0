#include "game/level/back_key.hpp"

#include "game/level/game_time.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "support/level_fixture.hpp"
#include "support/menu_fixture.hpp"

namespace jc::test {
namespace {

class BackKeyInALevel : public LevelFixture {};

TEST_F(BackKeyInALevel, PausesTheRunningLevelAndASecondPressResumesIt) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    beginDrive();
    ASSERT_TRUE(GameTime::counting());
    const int seconds = object("LevelTimer").getComponent<GameTime>()->Seconds;
    EXPECT_TRUE(pressBackKey());
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_FALSE(level().OnlyOnce);
    EXPECT_FALSE(GameTime::counting());
    run(3.0);
    EXPECT_EQ(object("LevelTimer").getComponent<GameTime>()->Seconds, seconds) << "the clock stands";
    EXPECT_TRUE(pressBackKey());
    EXPECT_FALSE(shown("Canvas/PausePannel"));
    EXPECT_TRUE(level().OnlyOnce);
    EXPECT_TRUE(GameTime::counting());
    EXPECT_EQ(scriptErrors(), 0);
}

class BackKeyInTheMenu : public MenuFixture {};

// Each page or dialog, opened as a player opens it, and what the Back key leaves on screen.
TEST_F(BackKeyInTheMenu, ClosesThePageOrDialogOnTopAndOnTheMainPageAsksTheExitQuestion) {
    struct Case {
        std::vector<std::string> open;  // buttons pressed to get there, from the main page
        std::string page;               // the page or dialog the key closes
        std::string after;              // what shows once it has
    };
    const std::vector<Case> cases = {
        {{}, "", "Canvas/ExitPanel"},
        {{"Canvas/MenuPanel/Exit"}, "Canvas/ExitPanel", "Canvas/MenuPanel"},
        {{"Canvas/MenuPanel/Play"}, "Canvas/CartSelectionPanel", "Canvas/MenuPanel"},
        {{"Canvas/MenuPanel/Play", "Canvas/CartSelectionPanel/GetCoins"},
         "Canvas/ShopPanel",
         "Canvas/CartSelectionPanel"},
        {{"Canvas/MenuPanel/Rate"}, "Canvas/RateUsPanel", "Canvas/MenuPanel"},
        {{"Canvas/MenuPanel/Play", "Canvas/CartSelectionPanel/SelectBtn"},
         "Canvas/ModeSelection",
         "Canvas/CartSelectionPanel"},
        {{"Canvas/MenuPanel/Daily"}, "Canvas/DailyPanel", "Canvas/MenuPanel"},
    };
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.empty() ? "the main page" : c.page);
        ASSERT_TRUE(shown("Canvas/MenuPanel"));
        for (const auto& path : c.open) ASSERT_TRUE(press(path)) << path;
        if (!c.page.empty()) {
            ASSERT_TRUE(shown(c.page));
        }
        EXPECT_TRUE(pressBackKey());
        run(0.1);
        if (!c.page.empty()) {
            EXPECT_FALSE(shown(c.page));
        }
        EXPECT_TRUE(shown(c.after));
        // Back to the main page for the next case.
        while (!shown("Canvas/MenuPanel")) ASSERT_TRUE(pressBackKey());
        run(0.1);
    }
    EXPECT_EQ(scriptErrors(), 0);
}

// Santa's walking round has no Back button: the key presses its MENU button, which takes the
// player back to the menu as a tap would.
TEST_F(BackKeyInTheMenu, InSantasWalkingRoundGoesBackToTheMenu) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MenuPanel/Walk"));
    ASSERT_TRUE(runUntil([&] { return engine->activeSceneName() == scenes::kWalkingRound; }, 5.0));
    run(0.5);
    EXPECT_TRUE(pressBackKey());
    ASSERT_TRUE(runUntil([&] { return engine->activeSceneName() == scenes::kMainMenu; }, 5.0));
    run(0.1);
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test
