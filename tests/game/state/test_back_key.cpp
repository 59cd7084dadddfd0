// The Back key on the real menu and level scenes: it presses the button a player would tap to
// go one step back, never one that is hidden, and never leaves the game by itself.
#include "game/state/back_key.hpp"

#include "support/level_fixture.hpp"
#include "support/menu_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jc::test {
namespace {

class BackInTheMenu : public MenuFixture {
protected:
    bool back() { return pressBack(*engine); }
};

TEST_F(BackInTheMenu, ClosesTheOpenPageOrDialogAndOnTheMainMenuAsksWhetherToLeave) {
    system.android = true;
    openMenu({{"TotalSP", 500}});
    run(3);  // past the first-visit notices
    struct Case {
        const char* name;
        std::vector<const char*> taps;  // from the main menu
        const char* open;               // shown before Back, hidden after it
    };
    const std::vector<Case> cases{
        {"the garage", {"Canvas/MenuPanel/Play"}, "Canvas/CartSelectionPanel"},
        {"the shop", {"Canvas/MenuPanel/Shop"}, "Canvas/ShopPanel"},
        {"the rating", {"Canvas/MenuPanel/Rate"}, "Canvas/RateUsPanel"},
        {"the daily wheel", {"Canvas/MenuPanel/Daily"}, "Canvas/DailyPanel"},
        {"the exit question", {"Canvas/MenuPanel/Exit"}, "Canvas/ExitPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* tap : c.taps) ASSERT_TRUE(press(tap)) << tap;
        run(0.5);
        ASSERT_TRUE(shown(c.open));
        ASSERT_TRUE(back());
        run(0.5);
        EXPECT_FALSE(shown(c.open));
        EXPECT_TRUE(shown("Canvas/MenuPanel"));
    }

    // Deeper pages go back one step at a time: the level list to the modes, the modes to the
    // garage, the garage to the main menu.
    toDeliveryLevels();
    const char* steps[] = {"Canvas/ModeSelection", "Canvas/CartSelectionPanel", "Canvas/MenuPanel"};
    for (const char* page : steps) {
        ASSERT_TRUE(back());
        run(0.5);
        EXPECT_TRUE(shown(page)) << page;
    }

    // On the main menu Back opens the exit question; only its YES leaves.
    ASSERT_TRUE(back());
    run(0.5);
    EXPECT_TRUE(shown("Canvas/ExitPanel"));
    EXPECT_TRUE(system.exits.empty());
    ASSERT_TRUE(back());
    run(0.5);
    EXPECT_FALSE(shown("Canvas/ExitPanel"));
    EXPECT_TRUE(system.exits.empty());
    EXPECT_EQ(scriptErrors(), 0);
}

class BackInALevel : public LevelFixture {
protected:
    bool back() { return pressBack(*engine); }
};

TEST_F(BackInALevel, PausesARunningLevelAndResumesFromThePauseCard) {
    startLevel({{"Mode", 1}, {"LevelIndex", 1}});
    runUntilSinceLoad(6.1);
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    run(2);
    ASSERT_TRUE(level().OnlyOnce);

    ASSERT_TRUE(back());
    run(0.5);
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_FALSE(level().OnlyOnce);
    ASSERT_TRUE(back());
    run(0.5);
    EXPECT_FALSE(shown("Canvas/PausePannel"));
    EXPECT_TRUE(level().OnlyOnce);

    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test
