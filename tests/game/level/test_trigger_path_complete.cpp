/*
 * Rolls a cart into the delivery trigger of a level and follows what comes after: the cart is
 * braked, the jingle takes over from the background sound, the child walks up, and the complete
 * panel opens and pays. SetUp answers the call first, and arrive() then brings the cart in through
 * the physics and returns once the jingle shows. Two things can open the panel, the delay of two
 * seconds and the end of the child's walk; the earlier one does, and the later one must not pay
 * again.
 */
#include "support/level_fixture.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/level/trigger_path_complete.hpp"
#include "game/state/save_keys.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

#include <cstdio>

namespace jc::test {
namespace {

// Mode 1 level 3, answered, with the cart driven by hand into the delivery trigger.
class DeliveryTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Coins start at 0, so the total read later is the reward itself, and kLevels starts at 2,
        // so the win's change to 3 can be seen.
        startLevel(
            {{keys::kMode, 1}, {keys::kLevelIndex, 3}, {keys::kCartNo, 2}, {keys::kTotalSP, 0}, {keys::kLevels, 2}});
        // The first ring is due about six seconds after the load, so 8 s leave room for it.
        ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
        ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    }
    GameObject& point() { return object("Levels/Level3/DeliveryPoint"); }
    GameObject& boy() { return object("Levels/Level3/DeliveryPoint/Boy"); }
    GameObject& cart() { return object("Carts/Cart2"); }
    // Sets the cart down just short of the trigger and lets it roll in.
    void arrive() {
        // Starts 5 units behind the trigger's centre along its own forward axis. At the 8 units a
        // second given below that takes about 0.6 s, well within the wait of 2 s.
        cart().transform().setPosition(point().transform().position() - point().transform().forward() * 5.0f +
                                       glm::vec3(0, 0.027f, 0));
        cart().transform().setRotation(point().transform().rotation());
        cart().getComponent<Rigidbody>()->velocity = point().transform().forward() * 8.0f;
        ASSERT_TRUE(driver->runUntil([&] { return shown("JingleBell"); }, 2.0));
    }
};

TEST_F(DeliveryTest, ArrivalSlowsTheCartPlaysTheJingleAndTheChildWalksUp) {
    const float start = glm::distance(boy().transform().position(), cart().transform().position());
    arrive();
    EXPECT_FLOAT_EQ(cart().getComponent<Rigidbody>()->drag, 10.0f);
    EXPECT_FALSE(shown("BgSound"));
    // Idle is true while the child walks and turns false when the walk is over, the reverse of
    // what the name suggests.
    EXPECT_TRUE(boy().getComponent<Animator>()->getBool("Idle"));
    // The arrival switches the box off, which keeps the cart from setting off the delivery twice.
    EXPECT_FALSE(point().getComponent<BoxCollider>()->enabled());
    run(1.0);
    EXPECT_LT(glm::distance(boy().transform().position(), cart().transform().position()), start);
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
}

TEST_F(DeliveryTest, ThePanelOpensTwoSecondsAfterArrivalWhileTheChildStillWalks) {
    // Far from the cart, the child needs longer than 2 s to come within 3 units.
    boy().transform().setPosition(point().transform().position() + glm::vec3(12.0f, 0, 0));
    arrive();
    // 1.96 s and then 0.06 s more, 2.02 s in all, close in on the two-second mark from both sides.
    run(1.96);
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
    run(0.06);
    EXPECT_TRUE(shown("Canvas/Complete_Panel"));
    EXPECT_TRUE(boy().getComponent<Animator>()->getBool("Idle")) << "still walking";
    // Kept to compare with the total after the walk, whose end completes the level a second time.
    const int paid = key(keys::kTotalSP);
    EXPECT_EQ(paid, 990);
    ASSERT_TRUE(driver->runUntil([&] { return !boy().getComponent<Animator>()->getBool("Idle"); }, 20.0));
    EXPECT_LT(glm::distance(boy().transform().position(), cart().transform().position()), TriggerPathComplete::kReach);
    EXPECT_TRUE(shown("BgSound"));
    run(1);
    EXPECT_EQ(key(keys::kTotalSP), paid) << "the second call pays nothing";
}

// The autoplayer's "completed after 16.4 s of driving" ends the drive at the arrival, not when
// the panel opens after the delivery's pause; before the cart is there it counts up to now.
TEST_F(DeliveryTest, TheDriveEndsAtTheArrivalNotWhenThePanelOpens) {
    const TriggerPathComplete* delivery = point().getComponent<TriggerPathComplete>();
    const double start = engine->time().time;
    // -1 stands for a cart that has not arrived yet.
    EXPECT_EQ(delivery->arrivalTime(), -1.0);
    // With no arrival to go by, the time runs to the moment passed in: 16.46 s reads as 16.5 s.
    // The next line shows that a null delivery is accepted and counted the same way.
    EXPECT_EQ(TriggerPathComplete::drivingTime(delivery, start, start + 16.46), "16.5 s");
    EXPECT_EQ(TriggerPathComplete::drivingTime(nullptr, start, start + 0.04), "0.0 s");
    run(3.0);
    arrive();
    const double arrived = delivery->arrivalTime();
    EXPECT_GT(arrived, start + 3.0);
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 3.0));
    const double now = engine->time().time;
    // The two possible ends of the drive lie more than a second apart, so the text with one
    // decimal below can tell them apart.
    EXPECT_GT(now - arrived, 1.0) << "the delivery's pause";
    char want[32];
    std::snprintf(want, sizeof want, "%.1f s", arrived - start);
    EXPECT_EQ(TriggerPathComplete::drivingTime(delivery, start, now), want);
}

TEST_F(DeliveryTest, AChildAlreadyAtTheCartEndsTheWalkAtOnceAndThePanelOpensOnce) {
    arrive();
    // 2 units away is already within the child's reach of 3, so his first step finds nothing left
    // to walk.
    boy().transform().setPosition(cart().transform().position() + glm::vec3(2.0f, 0, 0));
    driver->step();  // the first walk step
    EXPECT_FALSE(boy().getComponent<Animator>()->getBool("Idle"));
    EXPECT_FALSE(point().getComponent<TriggerPathComplete>()->isInvoking("walkboy")) << "the walk is over";
    EXPECT_TRUE(shown("BgSound"));
    EXPECT_FALSE(shown("JingleBell"));
    // Two frames are far less than the two-second delay, so here it is the end of the walk that
    // opens the panel.
    run(0.04);
    EXPECT_TRUE(shown("Canvas/Complete_Panel"));
    EXPECT_EQ(key(keys::kTotalSP), 990);
    // Runs past the moment when the delay comes due, which must neither pay nor count the level
    // again.
    run(3);
    EXPECT_EQ(key(keys::kTotalSP), 990);
    EXPECT_EQ(key(keys::kLevels), 3);
}

TEST_F(DeliveryTest, ASpentTriggerAndOtherCollidersDoNothing) {
    auto& trigger = *point().getComponent<TriggerPathComplete>();
    auto& stranger = engine->activeScene()->create("Snowball");
    auto& ball = stranger.addComponent<BoxCollider>();
    // Called directly, without the physics, to test the script's own choice of who may set it off.
    // The stranger does not use the trigger up: arrive() below still works.
    trigger.OnTriggerEnter(ball);
    EXPECT_FALSE(shown("JingleBell"));
    EXPECT_FLOAT_EQ(cart().getComponent<Rigidbody>()->drag, 0.0f);
    arrive();
    run(2.1);
    ASSERT_TRUE(shown("Canvas/Complete_Panel"));
    // Driving through again: the box is off, so nothing enters.
    cart().getComponent<Rigidbody>()->drag = 0.0f;
    VehicleController::player->StartEngine(true);
    cart().transform().setPosition(point().transform().position() - point().transform().forward() * 5.0f);
    cart().getComponent<Rigidbody>()->velocity = point().transform().forward() * 8.0f;
    // One second at up to 8 units a second gives the cart time to cover the 5 units to the
    // trigger's centre.
    run(1);
    EXPECT_FLOAT_EQ(cart().getComponent<Rigidbody>()->drag, 0.0f);
    EXPECT_EQ(key(keys::kTotalSP), 990);
}

}  // namespace
}  // namespace jc::test
