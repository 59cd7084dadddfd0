/*
 * Checks how driving into checkpoints moves a chain along, calling enteredBy directly instead of
 * colliding bodies. An entry hides the current point, shows the next one and moves the shared
 * cursor and arrow target to it. The last entry clears the target and leaves the cursor on the
 * last point. Entries by anything but the player's cart change nothing.
 */
#include "support/level_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/world/point_collection.hpp"
#include "game/world/point_collission.hpp"

namespace jc::test {
namespace {

class PointCollissionTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 4}});
        // The level is started without a cart number, and Cart0 is the one the checkpoints accept
        // as the player.
        cart = &object("Carts/Cart0");
    }
    PointCollection& showChain(const std::string& root) {
        object(root).setActive(true);
        return *object(root).getComponent<PointCollection>();
    }
    void enter(PointCollection& c, int i, GameObject& who) {
        c.Points[i]->getComponent<PointCollission>()->enteredBy(who);
    }
    GameObject* cart = nullptr;
};

TEST_F(PointCollissionTest, EachEntryMovesTheChainOnAndTheLastOneFinishesIt) {
    PointCollection& c = showChain("Route1_4");
    const int n = c.Points.size();
    // Stops one short of the end, because the body looks at point k + 1; the last point has its
    // own outcome below.
    for (int k = 0; k < n - 1; ++k) {
        enter(c, k, *cart);
        EXPECT_FALSE(c.Points[k]->activeSelf());
        EXPECT_TRUE(c.Points[k + 1]->activeSelf());
        EXPECT_EQ(PointCollection::Index, k + 1);
        EXPECT_EQ(PointCollection::ArrowRotationTarget.get(), c.Points[k + 1].get());
    }
    enter(c, n - 1, *cart);
    EXPECT_EQ(PointCollection::Index, n - 1);
    EXPECT_FALSE(PointCollection::ArrowRotationTarget);
    for (auto& p : c.Points) EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(scriptErrors(), 0);
}

TEST_F(PointCollissionTest, OnlyThePlayerMovesTheChain) {
    PointCollection& c = showChain("Route1_4");
    GameObject& stranger = object("Traffic");
    enter(c, 0, stranger);
    EXPECT_EQ(PointCollection::Index, 0);
    EXPECT_TRUE(c.Points[0]->activeSelf());
    EXPECT_EQ(PointCollection::ArrowRotationTarget.get(), c.Points[0].get());
}

TEST_F(PointCollissionTest, AChainOfOneFinishesOnItsFirstEntry) {
    Scene& s = *engine->activeScene();
    auto& root = s.create("OneCheckpoint");
    // Kept inactive until the points are filled in, because a chain sets itself up when first
    // shown. Shown any earlier, it would have no first checkpoint to aim at.
    root.setActive(false);
    auto& only = s.create("Checkpoint0", &root);
    only.addComponent<PointCollission>();
    auto& c = root.addComponent<PointCollection>();
    c.Points = Array<Ref<GameObject>>{only};
    root.setActive(true);
    ASSERT_EQ(PointCollection::ArrowRotationTarget.get(), &only);
    only.getComponent<PointCollission>()->enteredBy(*cart);
    EXPECT_FALSE(only.activeSelf());
    EXPECT_FALSE(PointCollection::ArrowRotationTarget);
    EXPECT_EQ(PointCollection::Index, 0);
}

TEST_F(PointCollissionTest, ACursorLeftPastTheChainByAnotherChainIsALoggedErrorNotACrash) {
    PointCollection& c = showChain("Route1_4");
    PointCollection::Index = 40;
    // The entry is on point 0, but the chain goes by the cursor, and 40 lies past its end. The
    // guard catches the resulting failure and logs it as one script error; a bare call would let
    // it escape into the test.
    engine->guarded(nullptr, "enter", [&] { enter(c, 0, *cart); });
    EXPECT_EQ(scriptErrors(), 1);
}

}  // namespace
}  // namespace jc::test
