/*
 * Follows the walk that opens a mode 2 level: Santa walks to the chosen cart, gives way to the
 * driver seated in it, and the drive begins two seconds after he reached it. The first test plays
 * this through and times the stages from the moment he comes within reach, which the effect's
 * appearance marks. The second checks that the mode 1 level has no walk and that the mode 2 levels
 * do.
 */
#include "support/level_fixture.hpp"

#include "game/level/santa_move.hpp"
#include "game/state/save_keys.hpp"

namespace jc::test {
namespace {

using SantaMoveTest = LevelFixture;

TEST_F(SantaMoveTest, SantaWalksToTheCartBoardsItAndTheDriveBegins) {
    startLevel({{keys::kMode, 2}, {keys::kLevelIndex2, 4}, {keys::kCartNo, 5}});
    GameObject& santa = object("Levels2/Level4/SantaMove/Santa");
    GameObject& cart = object("Carts/Cart5");
    EXPECT_FALSE(shown("Carts/Cart5/Driver")) << "the cart stands empty until Santa boards";
    const float away = glm::distance(santa.transform().position(), cart.transform().position());
    EXPECT_GT(away, SantaMove::kReach);
    // At 50 frames a second he walks 1 unit a second.
    run(1.0);
    EXPECT_NEAR(glm::distance(santa.transform().position(), cart.transform().position()), away - 1.0f, 0.05f);
    EXPECT_FALSE(shown("Canvas/GamePlayPanel"));
    ASSERT_TRUE(driver->runUntil([&] { return shown("Levels2/Level4/SantaMove/Effect"); }, 10.0));
    const double reached = sinceLoad();
    EXPECT_LT(glm::distance(santa.transform().position(), cart.transform().position()), SantaMove::kReach);
    EXPECT_TRUE(santa.getComponent<SkinnedMeshRenderer>()->enabled());
    // He takes his seat in a burst of stars, which is over soon after; at no frame do two
    // Santas show.
    EXPECT_FALSE(shown("Carts/Cart5/Driver"));
    // 51 frames of 0.02 s are 1.02 s, enough to cover the change from the walking Santa to the
    // seated one. The check comes before the step, so frame 0 is the one in which he reached the
    // cart.
    for (int frame = 0; frame < 51; ++frame) {
        const int santas =
            (santa.getComponent<SkinnedMeshRenderer>()->enabled() ? 1 : 0) + (shown("Carts/Cart5/Driver") ? 1 : 0);
        // Exactly one: a sum of 2 would be two Santas at once, and 0 a frame with none.
        ASSERT_EQ(santas, 1) << "frame " << frame << " after he reached the cart";
        driver->step();
    }
    EXPECT_TRUE(shown("Carts/Cart5/Driver"));
    EXPECT_FALSE(santa.getComponent<SkinnedMeshRenderer>()->enabled());
    EXPECT_FALSE(shown("LevelTimer"));
    run(0.2);
    EXPECT_FALSE(shown("Levels2/Level4/SantaMove/Effect"));
    // By now 1.02 + 0.2 = 1.22 s have passed since he reached the cart, so a wait of 1.1 s takes
    // in the start due at 2.0 s.
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/GamePlayPanel"); }, 1.1));
    EXPECT_NEAR(sinceLoad() - reached, 2.0, 0.03);
    EXPECT_TRUE(shown("LevelTimer"));
    EXPECT_TRUE(shown("Route2_4"));
    EXPECT_TRUE(shown("ArrowSet2_4"));
    EXPECT_FALSE(object("Levels2/Level4/SantaMove").activeSelf());
    // The walk ended for good: the drive began once, and nothing walks or starts again.
    const int interstitialsNow = interstitials();
    // A drive that began a second time would ask for another interstitial and change the count.
    run(3);
    EXPECT_EQ(interstitials(), interstitialsNow);
    EXPECT_FALSE(object("Levels2/Level4/SantaMove").getComponent<SantaMove>()->isInvoking("SantaWalk"));
    EXPECT_TRUE(shown("Levels2/Level4"));
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(SantaMoveTest, Mode1LevelsHaveNoWalk) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 4}});
    EXPECT_TRUE(shown("Carts/Cart0/Driver"));
    // tryObject answers null for a path that does not exist, which lets the test ask for something
    // that should be missing.
    EXPECT_EQ(driver->tryObject("Levels/Level4/SantaMove"), nullptr);
    for (int n = 0; n <= 20; ++n)
        EXPECT_NE(object("Levels2/Level" + std::to_string(n) + "/SantaMove").getComponent<SantaMove>(), nullptr) << n;
}

}  // namespace
}  // namespace jc::test
