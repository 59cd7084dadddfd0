#include "platform/autopilot/autopilot.hpp"

#include "support/cart_rig.hpp"

#include "engine/driver/frame_driver.hpp"
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace jc::test {
namespace {

// A corridor 12 units wide: 100 north, a right turn, 100 east, a left turn, 100 north.
void buildCorridor(Scene& s) {
    buildWall(s, "A.Left", {-6.5f, 1, 47.75f}, {1, 2, 117.5f});  // z -11 .. 106.5
    buildWall(s, "A.Right", {6.5f, 1, 41.25f}, {1, 2, 104.5f});  // z -11 .. 93.5
    buildWall(s, "Back", {0, 1, -11.5f}, {14, 2, 1});
    buildWall(s, "B.Top", {43.5f, 1, 106.5f}, {101, 2, 1});         // x -7 .. 94
    buildWall(s, "B.Bottom", {56.75f, 1, 93.5f}, {101.5f, 2, 1});   // x 6 .. 107.5
    buildWall(s, "C.Left", {93.5f, 1, 161.0f}, {1, 2, 110});        // z 106 .. 216
    buildWall(s, "C.Right", {106.5f, 1, 154.75f}, {1, 2, 122.5f});  // z 93.5 .. 216
}

class AutopilotTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Corridor", [](Scene& s) {
            buildCorridor(s);
            buildCart(s, {0, 0, 0}).addComponent<Autopilot>();
        });
        driver.load("Corridor");
    }
    Autopilot& pilot() { return driver.component<Autopilot>("Cart"); }
    VehicleController& cart() { return driver.component<VehicleController>("Cart"); }
    glm::vec3 where() { return driver.object("Cart").transform().position(); }

    Engine engine;
    FrameDriver driver{engine, 1.0f / 60.0f};
};

TEST_F(AutopilotTest, DrivesThreeHundredUnitsAroundTwoCornersBrakingForThem) {
    pilot().setRoute({{0, 0, 100}, {100, 0, 100}, {100, 0, 200}});
    float fastest = 0.0f;
    float offCentre = 0.0f;          // on the straights, from the corridor's middle line
    std::vector<float> turnInSpeed;  // as each corner counts as reached and the turn begins
    int index = 0;
    const bool arrived = driver.runUntil(
        [&] {
            fastest = std::max(fastest, cart().currentSpeed());
            const glm::vec3 p = where();
            if (p.z < 90.0f) offCentre = std::max(offCentre, std::fabs(p.x));
            if (p.x > 10.0f && p.x < 90.0f) offCentre = std::max(offCentre, std::fabs(p.z - 100.0f));
            if (p.z > 110.0f) offCentre = std::max(offCentre, std::fabs(p.x - 100.0f));
            if (pilot().currentIndex() != index) {
                index = pilot().currentIndex();
                turnInSpeed.push_back(cart().currentSpeed());
            }
            return pilot().hasArrived();
        },
        40.0);
    ASSERT_TRUE(arrived) << "stuck at " << where().x << ", " << where().z;
    EXPECT_NEAR(where().x, 100.0f, pilot().arrivalRadius);
    EXPECT_NEAR(where().z, 200.0f, pilot().arrivalRadius);
    EXPECT_GT(fastest, 15.0f);
    EXPECT_LT(offCentre, 4.0f);  // never scraped a wall (the cart is 2 wide, the corridor 12)
    ASSERT_EQ(turnInSpeed.size(), 2u);
    for (float s : turnInSpeed) EXPECT_LT(s, pilot().cornerSpeed + 1.0f);
    EXPECT_LT(engine.time().time, 30.0);
    // It stops there and stays.
    driver.runFor(3.0);
    EXPECT_LT(cart().currentSpeed(), 0.1f);
    EXPECT_TRUE(pilot().hasArrived());
}

// The careful first-time player: still for 2 s, then never above 60 % of the cart's top speed,
// into each corner at a walking pace, and there all the same.
TEST_F(AutopilotTest, TheCautiousDriverWaitsTwoSecondsKeepsToSixtyPercentAndCreepsRoundCorners) {
    pilot().driveCautiously();
    pilot().setRoute({{0, 0, 100}, {100, 0, 100}, {100, 0, 200}});
    const float top = cart().settings.topSpeed;
    driver.runFor(1.98);
    EXPECT_EQ(cart().currentSpeed(), 0.0f);
    EXPECT_TRUE(pilot().isReacting());
    float fastest = 0.0f;
    std::vector<float> turnInSpeed;
    int index = 0;
    ASSERT_TRUE(driver.runUntil(
        [&] {
            fastest = std::max(fastest, cart().currentSpeed());
            if (pilot().currentIndex() != index) {
                index = pilot().currentIndex();
                turnInSpeed.push_back(cart().currentSpeed());
            }
            return pilot().hasArrived();
        },
        60.0))
        << "stuck at " << where().x << ", " << where().z;
    EXPECT_FALSE(pilot().isReacting());
    EXPECT_GT(fastest, 0.55f * top);
    EXPECT_LT(fastest, 0.6f * top + 0.5f);
    ASSERT_EQ(turnInSpeed.size(), 2u);
    for (float s : turnInSpeed) EXPECT_LT(s, 6.0f);
}

TEST_F(AutopilotTest, BacksOffWhenStuckAgainstAWallAndGetsThere) {
    // Nose against the corridor's back wall, the goal behind the cart along the corridor.
    driver.object("Cart").transform().localPosition = {0, 0, -9.0f};
    driver.object("Cart").transform().localRotation = heading(180.0f);
    pilot().setTarget({0, 0, 60});
    bool backedOff = false;
    ASSERT_TRUE(driver.runUntil(
        [&] {
            backedOff = backedOff || pilot().isBackingOff();
            return pilot().hasArrived();
        },
        30.0))
        << "stuck at " << where().x << ", " << where().z;
    EXPECT_TRUE(backedOff);
}

TEST_F(AutopilotTest, TakesThePedalsOverOnlyWhileEnabledAndWaitsWhileTheCartIsFrozen) {
    pilot().setTarget({0, 0, 80});
    engine.extension<InputControls>().hold(Pedal::Brake, InputSource::Touch);
    driver.runFor(1.0);
    EXPECT_GT(cart().forwardSpeed(), 3.0f);  // the autopilot drives, the held brake is ignored
    EXPECT_FALSE(cart().brakeHeld());

    cart().KillEngine();
    driver.runFor(3.0);  // frozen for the call: no backing off, no creeping
    EXPECT_EQ(cart().currentSpeed(), 0.0f);
    cart().StartEngine(true);
    driver.runFor(1.0);
    EXPECT_GT(cart().forwardSpeed(), 3.0f);

    pilot().setEnabled(false);
    EXPECT_EQ(cart().inputSource(), nullptr);
    driver.step();
    EXPECT_TRUE(cart().brakeHeld());  // the pedals again
}

}  // namespace
}  // namespace jc::test
