// The classic flow's autoplayer on the real "zarn_santa": it plays a delivery from the main page
// through the player's buttons, and past the last delivery goes back to the menu.
#include "support/classic_fixture.hpp"

#include "engine/engine.hpp"
#include "game/classic/classic_auto_player.hpp"
#include "game/state/save_keys.hpp"
#include "scenes/classic_scene.hpp"

namespace jc::test {
namespace {

using ClassicAutoPlay = ClassicFixture;

TEST_F(ClassicAutoPlay, PlaysTheNewestOpenDeliveryFromTheMainPageThroughItsButtons) {
    openClassic({{keys::kLevels, 2}});
    scenes::addClassicAutoPlayer(*engine->activeScene());
    ASSERT_TRUE(driver->runUntil([&] { return shown("GameplayCanvas/CompletePanel"); }, 80.0));
    for (const char* tapped :
         {"classic taps MenuCanvas/MainPage/Play", "classic taps MenuCanvas/LevelPage/Card/Levels/Level2",
          "classic taps GameplayCanvas/CallPanel/Card/Answer"})
        EXPECT_EQ(engine->log().count(tapped), 1) << tapped;
    EXPECT_EQ(level().position(), 2);
    EXPECT_EQ(key(keys::kLevels), 3);
    run(0.1);
    EXPECT_EQ(engine->log().count("autoplay: classic delivery 3 completed"), 1);
    // NEXT two seconds later: the scene reloads into the next delivery.
    ASSERT_TRUE(untilReloaded(2.5));
    EXPECT_EQ(level().position(), 3);
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(ClassicAutoPlay, PastTheLastDeliveryItGoesBackToTheMenuThroughThePausePanel) {
    openClassic({{keys::kLevels, 21}, {keys::kLevelIndex, 21}});
    run().isShowMenu = false;
    openClassic();
    ASSERT_TRUE(shown(kPlay));
    scenes::addClassicAutoPlayer(*engine->activeScene());
    ASSERT_TRUE(untilReloaded(4.0));
    EXPECT_TRUE(shown("MenuCanvas"));
    EXPECT_EQ(engine->log().count("classic taps GameplayCanvas/PausePanel/Card/Menu"), 1);
    EXPECT_EQ(scriptErrors(), 0);
}

}  // namespace
}  // namespace jc::test
