/*
 * Checks the fixed start places of the player's cart. SantaPosition has one method for each of two
 * modes; both take PlayerParent as Santa, and for indexes 1 to 20 they also set a position and a
 * heading. The tests call them directly on a level started without a mode, so nothing else has
 * placed the cart.
 */
#include "support/level_fixture.hpp"
#include "support/vec_near.hpp"

#include "game/world/santa_position.hpp"

namespace jc::test {
namespace {

class SantaPositionTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startLevel({});  // no mode: the start steps place nothing
        cart = &object("Carts/Cart0");
        cart->setActive(true);
        placement().PlayerParent = cart;
        // Emptied, so a test can tell that the placement itself filled it from PlayerParent.
        placement().Santa.reset();
    }
    SantaPosition& placement() { return *SantaPosition::Instance; }
    // Mode 1 goes to the first method and any other number to the second.
    void place(int mode, int index) {
        if (mode == 1)
            placement().SetSantaPosition(index);
        else
            placement().SetSantaPosition2(index);
    }
    GameObject* cart = nullptr;
};

struct Placement {
    // The heading is in degrees about the vertical from +Z, so -90 faces -X.
    int mode, index;
    float x, z, heading;
};

TEST_F(SantaPositionTest, PlacesTheCartOnTheLevelsStartAtTheFixedHeight) {
    const Placement cases[] = {
        {1, 1, -570.0f, 580.9f, -90},    {1, 11, -570.0f, 580.9f, -90},  {1, 14, 15.54f, -28.64f, 0},
        {1, 20, -512.76f, 307.88f, -90}, {2, 1, -596.6f, 308.3f, -90},   {2, 9, -579.51f, 160.21f, 90},
        {2, 10, -744.02f, 229.71f, 90},  {2, 18, -743.81f, 229.52f, 90}, {2, 20, -579.86f, 160.33f, 90},
        {2, 6, -123.46f, 273.82f, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " index " << c.index);
        place(c.mode, c.index);
        EXPECT_TRUE(near(cart->transform().position(), {c.x, -0.273f, c.z}));
        // Compares directions instead of angles, since -90 and 270 are the same heading. For -90
        // the expected forward is (-1, 0, 0).
        const glm::vec3 f = cart->transform().forward();
        EXPECT_NEAR(f.x, std::sin(glm::radians(c.heading)), 1e-5f);
        EXPECT_NEAR(f.z, std::cos(glm::radians(c.heading)), 1e-5f);
        EXPECT_NEAR(f.y, 0.0f, 1e-6f);
        EXPECT_EQ(placement().Santa.get(), cart);
    }
}

TEST_F(SantaPositionTest, IndexesOutsideOneToTwentyMoveNothingButStillTakeTheTransform) {
    cart->transform().setPosition({1, 2, 3});
    cart->transform().setLocalEulerAngles({5, 33, 0});
    // Read back from the transform, so the exact comparison below is not upset by rounding in the
    // conversion from angles.
    const glm::quat before = cart->transform().localRotation;
    for (int mode : {1, 2}) {
        for (int index : {0, 21, -1, 1000}) {
            // Emptied every round, or the cart left by the round before would satisfy the last
            // check.
            placement().Santa.reset();
            place(mode, index);
            EXPECT_EQ(cart->transform().position(), glm::vec3(1, 2, 3)) << mode << " " << index;
            EXPECT_EQ(cart->transform().localRotation, before);
            EXPECT_EQ(placement().Santa.get(), cart);
        }
    }
}

TEST_F(SantaPositionTest, PlacingTwiceGivesTheSameResult) {
    place(2, 7);
    const glm::vec3 p = cart->transform().position();
    const glm::quat r = cart->transform().localRotation;
    // Exact equality holds because a placement sets absolute values and adds nothing to where the
    // cart already stands.
    place(2, 7);
    EXPECT_EQ(cart->transform().position(), p);
    EXPECT_EQ(cart->transform().localRotation, r);
}

TEST_F(SantaPositionTest, WithoutACartThePlacementStopsWithALoggedError) {
    placement().PlayerParent.reset();
    // Called by name through the engine, which turns the failure into a logged script error
    // instead of letting it reach the test.
    engine->callMethod(placement(), "SetSantaPosition", 3);
    EXPECT_EQ(scriptErrors(), 1);
}

}  // namespace
}  // namespace jc::test
