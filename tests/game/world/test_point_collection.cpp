/*
 * Checks the chain of checkpoints held by a route's root. Showing a root activates its first
 * point, sets the static cursor Index to 0 and aims the static ArrowRotationTarget at that point.
 * The chains share both statics, so the one shown last owns them, and a new engine has to start
 * them over. The last tests cover the sign, whose texture is moved by the repeating call
 * offsettaling.
 */
#include "support/level_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/world/deer_anim_onoff.hpp"
#include "game/world/point_collection.hpp"

namespace jc::test {
namespace {

class PointCollectionTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Starting the level shows no route by itself and leaves the arrows' target empty, so each
        // test activates the root it needs.
        startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}});
    }
    PointCollection& chain(const std::string& root) { return *object(root).getComponent<PointCollection>(); }
};

TEST_F(PointCollectionTest, AChainStartsAtItsFirstCheckpointWhenFirstShown) {
    PointCollection::Index = 4;
    object("Route1_2").setActive(true);
    PointCollection& c = chain("Route1_2");
    ASSERT_GE(c.Points.size(), 2);
    EXPECT_EQ(PointCollection::Index, 0);
    EXPECT_EQ(PointCollection::ArrowRotationTarget.get(), c.Points[0].get());
    EXPECT_TRUE(c.Points[0]->activeInHierarchy());
    for (int i = 1; i < c.Points.size(); ++i) EXPECT_FALSE(c.Points[i]->activeSelf()) << i;
}

TEST_F(PointCollectionTest, TheChainShownLastTakesTheCursorOver) {
    object("Route1_2").setActive(true);
    PointCollection::Index = 3;
    object("Route2_5").setActive(true);
    EXPECT_EQ(PointCollection::Index, 0);
    EXPECT_EQ(PointCollection::ArrowRotationTarget.get(), chain("Route2_5").Points[0].get());
}

// The cursor, the arrows' target and the reindeer's run last one run of the game: the next
// run (a new engine) starts them over, whatever the last one left.
TEST_F(PointCollectionTest, TheNextRunOfTheGameStartsTheCursorTargetAndReindeerOver) {
    object("Route1_2").setActive(true);
    PointCollection::Index = 3;
    DeerAnimONOFF::WalkAnim = true;
    ASSERT_TRUE(PointCollection::ArrowRotationTarget);
    // Running the fixture's own pair by hand replaces the engine inside one test. The framework's
    // final TearDown then matches this second SetUp.
    TearDown();
    SetUp();
    EXPECT_EQ(PointCollection::Index, 0);
    EXPECT_FALSE(PointCollection::ArrowRotationTarget);
    EXPECT_FALSE(DeerAnimONOFF::WalkAnim);
    object("Route1_2").setActive(true);
    EXPECT_EQ(PointCollection::ArrowRotationTarget.get(), chain("Route1_2").Points[0].get());
}

TEST_F(PointCollectionTest, TheSignScrollsInSinglePrecisionAndWrapsOnThe1002ndRun) {
    object("Route1_2").setActive(true);
    PointCollection& c = chain("Route1_2");
    // Stops the timer, so the runs counted below are exactly the direct calls.
    c.cancelInvoke("offsettaling");
    // The offset starts at 0 and loses 0.1 a run. After 1000 runs it has not passed -100, the
    // 1001st takes it past, and the 1002nd finds it beyond the limit and puts it back to 1 instead
    // of subtracting.
    for (int i = 0; i < 1000; ++i) c.offsettaling();
    EXPECT_GE(c.ofset1, -100.0f);
    c.offsettaling();
    EXPECT_LT(c.ofset1, -100.0f);
    EXPECT_EQ(c.Sign1->textureOffset().x, c.ofset1);
    c.offsettaling();
    EXPECT_EQ(c.ofset1, 1.0f);
    EXPECT_EQ(c.Sign1->textureOffset(), glm::vec2(1.0f, 0.0f));
    c.offsettaling();
    EXPECT_FLOAT_EQ(c.ofset1, 0.9f);
}

TEST_F(PointCollectionTest, TheSignScrollsEveryTwoHundredthsOfASecond) {
    object("Route1_2").setActive(true);
    PointCollection& c = chain("Route1_2");
    driver->step(50, 0.02f);  // 1 s: runs at 0.02, 0.04, ... 1.00
    // Fifty runs of 0.1 each, counted down from 0.
    EXPECT_NEAR(c.ofset1, -5.0f, 1e-3f);
    EXPECT_NEAR(c.Sign1->textureOffset().x, -5.0f, 1e-3f);
}

}  // namespace
}  // namespace jc::test
