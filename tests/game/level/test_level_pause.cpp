#include "game/level/level_pause.hpp"

#include "game/level/game_time.hpp"
#include "game/state/save_keys.hpp"
#include "support/classic_fixture.hpp"
#include "support/level_fixture.hpp"
#include "support/menu_fixture.hpp"

namespace jc::test {
namespace {

class LevelPauseInALevel : public LevelFixture {};

// Out of sight, the running level pauses as its pause button would; a second time, or once it
// has ended, nothing changes: going away never resumes a level nor covers its end.
TEST_F(LevelPauseInALevel, PausesTheRunningLevelOnceAndLeavesAPausedOrEndedOneAsItIs) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    beginDrive();
    ASSERT_TRUE(GameTime::counting());
    EXPECT_TRUE(pauseRunningLevel());
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    EXPECT_FALSE(level().OnlyOnce);
    EXPECT_FALSE(GameTime::counting());
    EXPECT_FALSE(pauseRunningLevel()) << "a paused level stays paused";
    EXPECT_TRUE(shown("Canvas/PausePannel"));
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Resume"));
    EXPECT_TRUE(GameTime::counting());
    ASSERT_TRUE(deliver());
    EXPECT_FALSE(pauseRunningLevel());
    EXPECT_TRUE(shown("Canvas/Complete_Panel"));
    EXPECT_FALSE(shown("Canvas/PausePannel"));
    EXPECT_EQ(scriptErrors(), 0);
}

class LevelPauseInTheMenu : public MenuFixture {};

TEST_F(LevelPauseInTheMenu, FindsNoLevelToPause) {
    openMenu();
    EXPECT_FALSE(pauseRunningLevel());
    EXPECT_TRUE(shown("Canvas/MenuPanel"));
    EXPECT_EQ(scriptErrors(), 0);
}

class LevelPauseInTheClassicScene : public ClassicFixture {};

// The classic controller sits in the menu's scene: only its level on screen is paused.
TEST_F(LevelPauseInTheClassicScene, PausesOnlyALevelOnScreen) {
    openClassic();
    EXPECT_FALSE(pauseRunningLevel()) << "the classic menu";
    EXPECT_TRUE(shown(kMain));
    startPosition(0);
    answerCall();
    ASSERT_TRUE(level().OnlyOnce);
    EXPECT_TRUE(pauseRunningLevel());
    EXPECT_TRUE(shown("GameplayCanvas/PausePanel"));
    EXPECT_FALSE(level().OnlyOnce);
    EXPECT_FALSE(GameTime::counting());
    EXPECT_FALSE(pauseRunningLevel());
    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test
