#include "game/level/first_level_hints.hpp"
#include "game/state/save_keys.hpp"

#include "support/level_fixture.hpp"

namespace jc::test {
namespace {

using FirstLevelHintsTest = LevelFixture;

std::string hint(const LevelFixture& f, const FrameDriver& d) {
    (void)f;
    return d.isActive("HintCanvas/FirstLevelHint")
               ? d.object("HintCanvas/FirstLevelHint/Line").getComponent<Text>()->text
               : "";
}

// Delivery level 1 tells a new player what to do, one step at a time, and only the first time
// (in the level fixture's domestic build, in Chinese).
TEST_F(FirstLevelHintsTest, LevelOneTellsANewPlayerToWaitAnswerAndFollowOnce) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    run(1.0);
    EXPECT_NE(hint(*this, *driver).find("等待电话"), std::string::npos) << hint(*this, *driver);
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
    driver->step();
    EXPECT_NE(hint(*this, *driver).find("接听"), std::string::npos) << hint(*this, *driver);
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    run(1.0);
    EXPECT_NE(hint(*this, *driver).find("跟着箭头"), std::string::npos) << hint(*this, *driver);
    EXPECT_EQ(key(keys::kFirstLevelHints), 0);
    // A pause card is not covered by the hint strip; the hint comes back with the drive.
    ASSERT_TRUE(press("Canvas/GamePlayPanel/Pause"));
    driver->step();
    EXPECT_EQ(hint(*this, *driver), "");
    ASSERT_TRUE(press("Canvas/PausePannel/Card/Resume"));
    driver->step();
    EXPECT_NE(hint(*this, *driver).find("跟着箭头"), std::string::npos) << hint(*this, *driver);
    run(6.0);
    EXPECT_EQ(hint(*this, *driver), "");
    EXPECT_EQ(key(keys::kFirstLevelHints), 1);

    // The same level again, after a restart of the game from the saved file: no hints.
    engine->store().commitNow();
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    run(1.0);
    EXPECT_EQ(hint(*this, *driver), "");
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(FirstLevelHintsTest, OtherLevelsShowNoHints) {
    for (auto keys :
         {KeyValues{{keys::kMode, 1}, {keys::kLevelIndex, 2}}, KeyValues{{keys::kMode, 2}, {keys::kLevelIndex2, 1}}}) {
        startLevel(keys);
        run(1.0);
        EXPECT_EQ(hint(*this, *driver), "");
        EXPECT_EQ(key(keys::kFirstLevelHints), 0);
    }
}

}  // namespace
}  // namespace jc::test
