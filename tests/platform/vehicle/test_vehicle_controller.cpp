/*
 * Drives VehicleController in small scenes, through held pedals and steering, and watches speed,
 * heading, gears, brake light and the frozen state. The controller that last became active is the
 * player's, and it alone answers the pedals, so tests that add a cart also change who drives. Gear
 * changes arrive through a static hook, which the fixture and the long drive each set for
 * themselves. The second half runs a scripted minute through an arena twice and demands the same
 * bits from both runs.
 */
#include "support/cart_rig.hpp"

#include "engine/driver/frame_driver.hpp"
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace jc::test {
namespace {

// A flat open town with one cart; one physics step per frame.
class VehicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook belongs to the class and not to one cart, so it is set anew for each test,
        // before the scene loads and the cart exists.
        VehicleController::onGearChanged = [this](VehicleController& v) {
            shifts.push_back({engine.time().fixedTime, v.gear()});
        };
        engine.registerScene("Town", [this](Scene& s) {
            // Kept so that the tests can add pedals, traffic and further carts after the load.
            scene = &s;
            buildCart(s, {0, 0, 0});
        });
        driver.load("Town");
    }

    VehicleController& cart() { return driver.component<VehicleController>("Cart"); }
    Rigidbody& body() { return driver.component<Rigidbody>("Cart"); }
    InputControls& controls() { return engine.extension<InputControls>(); }
    // Pedals are held on behalf of a source; these two use the script's and leave out the
    // on-screen button, which has a test of its own.
    void hold(Pedal p) { controls().hold(p, InputSource::Script); }
    void release(Pedal p) { controls().release(p, InputSource::Script); }
    float yaw() { return driver.object("Cart").transform().eulerAngles().y; }

    struct Shift {
        double time;
        int gear;
    };
    std::vector<Shift> shifts;
    Engine engine;
    // At 0.02 s a frame, one second is 50 steps, and the timing checks below are worked out in
    // these steps.
    FrameDriver driver{engine, 0.02f};
    Scene* scene = nullptr;
};

TEST_F(VehicleTest, CreatedCartIsThePlayersAndHidesItsBrakeLight) {
    EXPECT_EQ(VehicleController::player.get(), &cart());
    EXPECT_FALSE(driver.object("Cart/Breaklight").activeSelf());

    // A cart switched on later takes the reference; a cart with no light of its own finds the
    // scene's; a cart's own light found while hidden is still its light.
    GameObject& sceneLight = scene->create("RoadLight");
    sceneLight.tag = "Breaklight";
    GameObject& bare = scene->create("Bare");
    // Switched off before the controller is added, so that its takeover of the player reference
    // happens at setActive(true), when the object is complete.
    bare.setActive(false);
    auto& bareController = bare.addComponent<VehicleController>();
    bare.setActive(true);
    EXPECT_EQ(VehicleController::player.get(), &bareController);
    EXPECT_EQ(bareController.brakeLight(), &sceneLight);
    EXPECT_FALSE(sceneLight.activeSelf());
    EXPECT_NE(bare.getComponent<Rigidbody>(), nullptr);  // a body is added when there is none
    EXPECT_EQ(cart().brakeLight(), &driver.object("Cart/Breaklight"));

    destroy(bare);
    // The reference is checked after a step, once the destruction has gone through.
    driver.step();
    // It does not fall back to the first cart, which is still in the scene.
    EXPECT_FALSE(VehicleController::player);
}

TEST_F(VehicleTest, BrakeLightFollowsTheOnScreenBrakeButton) {
    // The brake pedal as the level builds it: a pointer trigger bound to the pedal control.
    GameObject& pedal = scene->create("BrakePedal");
    auto& control = pedal.addComponent<TouchPedal>();
    control.pedal = Pedal::Brake;
    auto& trigger = pedal.addComponent<EventTrigger>();
    // The trigger finds its target by method name, so these strings must match the names
    // TouchPedal offers.
    trigger.onPointerDown.push_back({Ref<Component>(control), "Press", {}});
    trigger.onPointerUp.push_back({Ref<Component>(control), "Release", {}});

    driver.pointerDown("BrakePedal");
    driver.step();
    EXPECT_TRUE(driver.object("Cart/Breaklight").activeSelf());
    EXPECT_TRUE(cart().brakeHeld());
    // Thirty frames without a new pointer event: the pedal stays held until the pointer goes up.
    driver.step(30);
    EXPECT_TRUE(driver.object("Cart/Breaklight").activeSelf());
    driver.pointerUp("BrakePedal");
    driver.step();
    EXPECT_FALSE(driver.object("Cart/Breaklight").activeSelf());

    // Hiding the pedal while it is held lets go of it.
    driver.pointerDown("BrakePedal");
    driver.step();
    // No pointer-up is sent here, so the release can come only from the pedal being hidden.
    pedal.setActive(false);
    driver.step();
    EXPECT_FALSE(driver.object("Cart/Breaklight").activeSelf());
}

TEST_F(VehicleTest, RacePedalReachesTopSpeedAndSteeringTurnsLessWhenFast) {
    hold(Pedal::Race);
    driver.runFor(1.0);
    EXPECT_GT(cart().currentSpeed(), 8.0f);  // quick off the line
    driver.runFor(5.0);
    // Compared without a margin: the speed ends exactly on the limit and does not hover around it.
    EXPECT_FLOAT_EQ(cart().currentSpeed(), cart().settings.topSpeed);
    EXPECT_EQ(cart().gear(), cart().settings.forwardGears);
    EXPECT_FLOAT_EQ(cart().forwardSpeed(), cart().currentSpeed());

    // Degrees per second at full right lock, measured while holding the speed it has.
    auto turnRate = [&] {
        controls().setSteering(1.0f, InputSource::Script);
        driver.runFor(0.3);  // the wheel comes round
        const float before = yaw();
        driver.runFor(0.2);
        controls().setSteering(0.0f, InputSource::Script);
        return deltaAngle(before, yaw()) / 0.2f;
    };
    const float fast = turnRate();
    EXPECT_GT(fast, 0.0f);  // right is toward +X: the heading grows

    // No sliding: the velocity follows the heading, in the turn too.
    const glm::vec3 f = driver.object("Cart").transform().forward();
    // The dot product of two unit vectors is the cosine of the angle between them; 0.9995 allows a
    // little under two degrees.
    EXPECT_GT(glm::dot(glm::normalize(body().velocity), f), 0.9995f);

    release(Pedal::Race);
    hold(Pedal::Brake);
    // Brakes only to just under 8, so that the cart is still rolling for the second measurement.
    ASSERT_TRUE(driver.runUntil([&] { return cart().currentSpeed() < 8.0f; }, 5.0));
    release(Pedal::Brake);
    const float slow = turnRate();
    EXPECT_GT(slow, fast * 1.3f);
    // The turn rate in the settings is the upper bound at low speed; the small addition covers
    // float rounding.
    EXPECT_LE(slow, cart().settings.turnRate + 1e-3f);
}

TEST_F(VehicleTest, KillEngineFreezesTheCartAndStartEngineDrivesAgainAtOnce) {
    hold(Pedal::Race);
    driver.runFor(2.0);
    // The checks that follow run without a step in between, so the freeze has to take effect
    // inside the call itself.
    cart().KillEngine();
    EXPECT_EQ(body().velocity, glm::vec3(0.0f));
    EXPECT_EQ(body().angularVelocity, 0.0f);
    EXPECT_TRUE(body().isKinematic);
    EXPECT_EQ(cart().fuelInput, 0.0f);
    EXPECT_FALSE(cart().engineRunning);

    // Pushed, shoved by a car driving through it, race pedal down: it stays where it is.
    const glm::vec3 frozenAt = driver.object("Cart").transform().position();
    const glm::quat frozenTurn = driver.object("Cart").transform().rotation();
    body().addForce({500, 0, 0}, ForceMode::Impulse);
    body().velocity = {0, 0, 30};
    // Starts 6 to the left of the cart and moves 0.2 a frame for 60 frames, 12 in all, so it
    // passes right through and ends 6 to the right.
    GameObject& car = buildWall(*scene, "Traffic", frozenAt + glm::vec3(-6, 1, 0), {2, 2, 4});
    for (int i = 0; i < 60; ++i) {
        car.transform().localPosition += glm::vec3(0.2f, 0.0f, 0.0f);
        driver.step();
    }
    // Exact equality is intended: a frozen cart must not drift even by a rounding error.
    EXPECT_EQ(driver.object("Cart").transform().position(), frozenAt);
    EXPECT_EQ(driver.object("Cart").transform().rotation(), frozenTurn);
    EXPECT_EQ(cart().currentSpeed(), 0.0f);
    destroy(car);

    cart().StartEngine(true);
    EXPECT_FALSE(body().isKinematic);
    // The fuel is back within the call, before a step has run.
    EXPECT_EQ(cart().fuelInput, 1.0f);
    EXPECT_TRUE(cart().engineRunning);
    driver.step();
    EXPECT_GT(cart().currentSpeed(), 0.0f);  // the race pedal is still down
}

TEST_F(VehicleTest, StartEngineWithoutInstantStartRunsAfterItsStartUp) {
    hold(Pedal::Race);
    cart().KillEngine();
    driver.step(5);
    cart().StartEngine(false);
    // The body is free at once, but without a running engine the held pedal moves nothing yet.
    EXPECT_FALSE(body().isKinematic);
    // Stops 0.1 s short of the start-up delay; the 0.5 s further down then ends 0.4 s past it.
    driver.runFor(cart().settings.startupDelay - 0.1);
    EXPECT_FALSE(cart().engineRunning);
    EXPECT_EQ(cart().currentSpeed(), 0.0f);
    driver.runFor(0.5);
    EXPECT_TRUE(cart().engineRunning);
    EXPECT_GT(cart().currentSpeed(), 0.0f);
}

TEST_F(VehicleTest, GearHookRunsWhenEachShiftCompletesForwardAndReverse) {
    const float delay = cart().settings.shiftDelay;
    driver.step();
    hold(Pedal::Race);
    const double pressed = engine.time().fixedTime;
    // Two steps short of the delay. The 0.06 s that follows brings the total to one step past it,
    // which is just enough because the shift is asked for one step after the press.
    driver.runFor(delay - 0.04);
    EXPECT_TRUE(shifts.empty());
    EXPECT_TRUE(cart().isShifting());
    EXPECT_EQ(cart().currentSpeed(), 0.0f);  // no drive until first gear is in
    driver.runFor(0.06);
    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_EQ(shifts[0].gear, 1);
    // Asked for at the first step after the press, in place at the first step the delay has run out.
    EXPECT_GE(shifts[0].time - (pressed + 0.02), delay - 1e-6);
    EXPECT_LT(shifts[0].time - (pressed + 0.02), delay + 0.02);

    // Up through the gears: one hook per change, each after its delay.
    driver.runFor(4.0);
    // The change into first gear counts as well, so a cart with n forward gears reports n shifts,
    // and entry i holds gear i + 1.
    ASSERT_EQ(shifts.size(), static_cast<size_t>(cart().settings.forwardGears));
    for (size_t i = 1; i < shifts.size(); ++i) {
        EXPECT_EQ(shifts[i].gear, static_cast<int>(i) + 1);
        EXPECT_GE(shifts[i].time - shifts[i - 1].time, delay);
    }

    // Stop, hold the brake at a standstill: reverse goes in after the delay, then it backs up.
    release(Pedal::Race);
    hold(Pedal::Brake);
    ASSERT_TRUE(driver.runUntil([&] { return cart().currentSpeed() < VehicleController::standstillSpeed; }, 5.0));
    // Waits until reverse has been asked for but is not in yet; the delay is measured from that
    // moment.
    ASSERT_TRUE(driver.runUntil([&] { return cart().shiftingTo() == -1; }, 1.0));
    // Drops the shifts recorded so far, so that the first entry is the one into reverse.
    shifts.clear();
    const double reverseAsked = engine.time().fixedTime;
    driver.runFor(delay - 0.04);
    EXPECT_TRUE(shifts.empty());
    driver.runFor(0.06);
    ASSERT_EQ(shifts.size(), 1u);
    EXPECT_EQ(shifts.back().gear, -1);
    EXPECT_GE(shifts.back().time - reverseAsked, delay);
    driver.runFor(1.0);
    EXPECT_LT(cart().forwardSpeed(), -3.0f);
    // Forward speed is negative while reversing, so the limit is checked from below.
    EXPECT_GE(cart().forwardSpeed(), -cart().settings.reverseTopSpeed);

    // The race pedal brakes the reversing cart, then forward goes in again.
    release(Pedal::Brake);
    hold(Pedal::Race);
    // Covers the whole way from rolling backwards through a stop and the shift to driving
    // forwards.
    ASSERT_TRUE(driver.runUntil([&] { return cart().forwardSpeed() > 1.0f; }, 3.0));
    EXPECT_EQ(shifts.back().gear, 1);
}

TEST_F(VehicleTest, RaisedDragHoldsTheCartBackAgainstItsEngine) {
    hold(Pedal::Race);
    // Long enough to be fast, so the low speed at the end has to come from the drag.
    driver.runFor(4.0);
    body().drag = 10.0f;  // what the delivery trigger at the house does
    driver.runFor(1.0);
    EXPECT_LT(cart().currentSpeed(), 2.0f);
}

TEST_F(VehicleTest, ControllerReadsNothingWhileDisabledAndOnlyThePlayerHearsThePedals) {
    // The cart built later takes the player reference, so the first one no longer hears the
    // pedals.
    GameObject& other = buildCart(*scene, {10, 0, 0}, 0.0f, "Other");
    EXPECT_EQ(VehicleController::player.get(), other.getComponent<VehicleController>());
    hold(Pedal::Race);
    driver.runFor(1.0);
    EXPECT_EQ(cart().currentSpeed(), 0.0f);
    EXPECT_GT(other.getComponent<VehicleController>()->currentSpeed(), 5.0f);
    auto& otherController = *other.getComponent<VehicleController>();
    otherController.setEnabled(false);
    const float speedThen = otherController.currentSpeed();
    driver.runFor(1.0);  // the pedal is still down: the body rolls on, nothing drives it
    // Equal is allowed, since a body that nothing slows down may keep its speed.
    EXPECT_LE(otherController.currentSpeed(), speedThen);
}

// ---------------------------------------------------------------- a whole scripted drive

// Traffic moved by its transform each frame, back and forth along x.
class Shuttle : public Behaviour {
    JC_COMPONENT_INLINE(Shuttle)
public:
    float speed = 6.0f;
    float span = 40.0f;
    float travelled = 0.0f;
    void Update() override {
        const float step = speed * Time::deltaTime();
        travelled += step;
        if (travelled > span) {
            travelled = 0.0f;
            speed = -speed;
        }
        transform().translate({step, 0, 0}, Space::World);
    }
};

class EntryCounter : public Behaviour {
    JC_COMPONENT_INLINE(EntryCounter)
public:
    // Borrowed, not owned: it must be set before the first entry and outlive the scene.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override {
        // An entry reads like Gate3<-Cart@412. With the frame number in it, the same entry one
        // frame later already counts as a difference.
        log->push_back(gameObject().name + "<-" + other.gameObject().name + "@" + std::to_string(Time::frameCount()));
    }
};

// What one drive leaves behind for comparison. The trail covers the position in each frame, so two
// runs that part ways and meet again at the end still differ.
struct DriveRecord {
    std::vector<std::string> entries;
    std::uint64_t trail = 1469598103934665603ull;  // every frame's pose folded in
    glm::vec3 position, velocity;
    glm::quat rotation;
    int shifts = 0;
    float travelled = 0.0f;
};

DriveRecord scriptedDrive() {
    // Declared before the engine, because the hook, the scene builder and the gates keep
    // references to it while the engine runs.
    DriveRecord rec;
    EngineOptions options;
    // Both runs use the same seed, so random numbers drawn from the engine cannot set them apart.
    options.seed = 7;
    Engine engine(std::move(options));
    VehicleController::onGearChanged = [&rec](VehicleController&) { ++rec.shifts; };
    engine.registerScene("Arena", [&rec](Scene& s) {
        // Each wall is 202 long and centred, reaching 101 both ways, so the walls meet at the
        // corners and leave no gap.
        buildWall(s, "North", {0, 1, 100}, {202, 2, 2});
        buildWall(s, "South", {0, 1, -100}, {202, 2, 2});
        buildWall(s, "East", {100, 1, 0}, {2, 2, 202});
        buildWall(s, "West", {-100, 1, 0}, {2, 2, 202});
        // Six columns 32 apart and five rows 36 apart. House 8 is in column 2 of row 1, at x = -16
        // and z = -34, turned by 136 degrees.
        for (int i = 0; i < 30; ++i) {
            const float x = -80.0f + static_cast<float>(i % 6) * 32.0f;
            const float z = -70.0f + static_cast<float>(i / 6) * 36.0f;
            GameObject& house = buildWall(s, "House" + std::to_string(i), {x, 2, z}, {8, 4, 8});
            house.transform().localRotation = heading(static_cast<float>(i) * 17.0f);
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& gate = s.create("Gate" + std::to_string(i));
            // The gates go along x in steps of 9, while z cycles through 15, 5, -5 and -15; gate 5
            // stands at x = -45, z = 5.
            gate.transform().localPosition = {-90.0f + static_cast<float>(i) * 9.0f, 1,
                                              15.0f - static_cast<float>(i % 4) * 10.0f};
            auto& box = gate.addComponent<BoxCollider>();
            // A trigger reports the overlap without stopping anything, so the cart can drive
            // through the gates.
            box.isTrigger = true;
            box.size = {6, 3, 6};
            gate.addComponent<EntryCounter>().log = &rec.entries;
        }
        for (int i = 0; i < 10; ++i) {
            // Cars stand 12 apart in x, on three lanes at z = -20, 10 and 40, with starting speeds
            // from 4 to 13.
            GameObject& car = buildWall(
                s, "Car" + std::to_string(i),
                {-60.0f + static_cast<float>(i) * 12.0f, 1, -20.0f + static_cast<float>(i % 3) * 30.0f}, {2, 2, 4});
            car.addComponent<Shuttle>().speed = 4.0f + static_cast<float>(i);
        }
        GameObject& cart = buildCart(s, {0, 0, -50});
        auto& script = cart.addComponent<InputScript>();
        // The first value of each entry is its time. Some pedals overlap on purpose, as at 40.0,
        // where the brake comes on while the race pedal is still held.
        script.hold(0.5, Pedal::Race).steer(3.0, 0.6f).steer(6.0, -0.8f).steer(9.5, 0.0f);
        script.hold(14.0, Pedal::Brake).release(14.0, Pedal::Race).release(18.0, Pedal::Brake);
        script.hold(18.0, Pedal::Race).steer(19.0, 1.0f).steer(21.0, 0.3f).steer(30.0, -1.0f);
        script.steer(33.0, 0.0f).hold(40.0, Pedal::Brake).release(41.5, Pedal::Brake);
        script.steer(42.0, 0.9f).release(50.0, Pedal::Race).hold(51.0, Pedal::Brake).release(56.0, Pedal::Brake);
        // The last entry is at 57.0, inside the sixty seconds of the run, so the whole script is
        // played.
        script.hold(56.5, Pedal::Race).steer(57.0, -0.5f);
    });
    FrameDriver driver(engine, 1.0f / 60.0f);
    driver.load("Arena");
    Transform& t = driver.object("Cart").transform();
    glm::vec3 last = t.position();
    // 3600 frames of 1/60 s each.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        driver.step();
        const glm::vec3 p = t.position();
        // Adds up the length of each frame's move, so this is the distance driven and not the
        // distance from the start.
        rec.travelled += glm::length(p - last);
        last = p;
        std::uint32_t bits[3];
        // Takes the bits of the three floats, so that a difference in the last place changes the
        // trail.
        std::memcpy(bits, &p, sizeof bits);
        // Multiplying after each exclusive or makes the order count, so the same positions in
        // another order give another trail. The product wraps at 64 bits, which is well defined
        // for unsigned numbers.
        for (std::uint32_t b : bits) rec.trail = (rec.trail ^ b) * 1099511628211ull;
    }
    rec.position = t.position();
    rec.rotation = t.rotation();
    rec.velocity = driver.component<Rigidbody>("Cart").velocity;
    return rec;
}

TEST(VehicleDrive, SixtySecondScriptedDriveIsBitIdentical) {
    const DriveRecord a = scriptedDrive();
    // Runs in the same process, so state that the first drive leaves in statics and that affects
    // the second would show up here as well.
    const DriveRecord b = scriptedDrive();
    // Makes sure that something happened: two carts that stood still would also be identical.
    EXPECT_GT(a.travelled, 300.0f);
    EXPECT_GT(a.shifts, 6);
    EXPECT_FALSE(a.entries.empty());
    EXPECT_EQ(a.trail, b.trail);
    // Bytes are compared because == on floats treats 0 and -0 as equal.
    EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0);
    EXPECT_EQ(std::memcmp(&a.rotation, &b.rotation, sizeof a.rotation), 0);
    EXPECT_EQ(std::memcmp(&a.velocity, &b.velocity, sizeof a.velocity), 0);
    EXPECT_EQ(a.entries, b.entries);
    EXPECT_EQ(a.shifts, b.shifts);
    // It stayed inside the arena walls.
    EXPECT_LT(std::fabs(a.position.x), 99.0f);
    EXPECT_LT(std::fabs(a.position.z), 99.0f);
}

}  // namespace
}  // namespace jc::test
