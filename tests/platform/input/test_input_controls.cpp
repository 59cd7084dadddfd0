/*
 * Tests how touch, mouse, keyboard and script input meet in one InputControls per engine, and how
 * driving() turns held pedals and steering into a single VehicleInput. TouchInput reaches the
 * current engine's controls, which TouchJoystick and InputScript write to. Both let go of what
 * they hold once their object is switched off.
 */
#include "platform/input/input.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace jc::test {
namespace {

// -3 is cut to the end of the range, -1. NaN would pass through a plain clamp and spoil later
// sums, so it has to read as 0.
TEST(InputControls, AxesAreClampedAndUnknownOnesReadZero) {
    InputControls c;
    EXPECT_EQ(c.axis("HControls", "Vertical"), 0.0f);
    c.setAxis("HControls", "Vertical", 0.4f);
    c.setAxis("HControls", "Horizontal", -3.0f);
    c.setAxis("Other", "Vertical", NAN);
    EXPECT_EQ(c.axis("HControls", "Vertical"), 0.4f);
    EXPECT_EQ(c.axis("HControls", "Horizontal"), -1.0f);
    EXPECT_EQ(c.axis("Other", "Vertical"), 0.0f);
    EXPECT_EQ(c.axis("HControls", "Jump"), 0.0f);
    c.centre("HControls");
    EXPECT_EQ(c.axis("HControls", "Vertical"), 0.0f);
}

// A pedal counts as held while at least one source holds it, and a source can release only its own
// hold.
TEST(InputControls, EachSourceHoldsAndReleasesItsOwnPedals) {
    InputControls c;
    c.hold(Pedal::Brake, InputSource::Touch);
    c.hold(Pedal::Brake, InputSource::Keyboard);
    c.release(Pedal::Brake, InputSource::Keyboard);
    EXPECT_TRUE(c.held(Pedal::Brake));            // the finger is still on it
    c.release(Pedal::Brake, InputSource::Mouse);  // the mouse never held it
    EXPECT_TRUE(c.held(Pedal::Brake));
    c.releaseAll(InputSource::Touch);
    EXPECT_FALSE(c.held(Pedal::Brake));

    struct Case {
        bool race, brake, left, right;
        float tilt;
        VehicleInput expect;
    };
    // Throttle and brake do not cancel each other, but left and right do. Left together with a
    // tilt of -0.5 stays at -1 and does not go beyond the range.
    const Case cases[] = {
        {true, false, false, false, 0.0f, {1, 0, 0}},       {false, true, false, true, 0.0f, {0, 1, 1}},
        {false, false, true, true, 0.0f, {0, 0, 0}},        {true, true, true, false, -0.5f, {1, 1, -1}},
        {false, false, false, false, 0.25f, {0, 0, 0.25f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&k - cases));
        InputControls d;
        if (k.race) d.hold(Pedal::Race, InputSource::Touch);
        if (k.brake) d.hold(Pedal::Brake, InputSource::Touch);
        if (k.left) d.hold(Pedal::Left, InputSource::Keyboard);
        if (k.right) d.hold(Pedal::Right, InputSource::Keyboard);
        d.setSteering(k.tilt, InputSource::Touch);
        const VehicleInput in = d.driving();
        EXPECT_EQ(in.throttle, k.expect.throttle);
        EXPECT_EQ(in.brake, k.expect.brake);
        EXPECT_EQ(in.steer, k.expect.steer);
    }
}

// The inner block ends the first engine before the second one starts. Race is left held on
// purpose, to show that the hold does not pass to the next engine.
TEST(InputControls, EachEngineHasItsOwnControlsAndTheStickFeedsThem) {
    {
        Engine engine;
        engine.registerScene("S", [](Scene& s) { s.create("Stick").addComponent<TouchJoystick>(); });
        FrameDriver driver(engine);
        driver.load("S");
        driver.component<TouchJoystick>("Stick").setStick(0.5f, -1.0f);
        EXPECT_EQ(TouchInput::axis("HControls", "Horizontal"), 0.5f);
        EXPECT_EQ(TouchInput::axis("HControls", "Vertical"), -1.0f);
        TouchInput::controls().hold(Pedal::Race, InputSource::Script);
        driver.object("Stick").setActive(false);  // a hidden stick lets go
        EXPECT_EQ(TouchInput::axis("HControls", "Vertical"), 0.0f);
    }
    Engine next;
    EXPECT_FALSE(TouchInput::held(Pedal::Race));
    EXPECT_EQ(TouchInput::axis("HControls", "Horizontal"), 0.0f);
}

// The actions are added out of order, 0.5 s before 0.2 s, and must still run by their time.
TEST(InputScript, ActionsLandOnTheStepOfTheirTimeInOrder) {
    Engine engine;
    engine.registerScene("S", [](Scene& s) {
        auto& script = s.create("Script").addComponent<InputScript>();
        script.axis(0.5, "HControls", "Vertical", 1.0f).hold(0.2, Pedal::Race).release(1.0, Pedal::Race);
        script.steer(1.0, -0.5f).hold(1.0, Pedal::Brake);
    });
    FrameDriver driver(engine, 0.02f);
    driver.load("S");
    auto& controls = TouchInput::controls();
    driver.step(10);  // 0.0 .. 0.18 s of script time
    EXPECT_FALSE(controls.held(Pedal::Race));
    // The eleventh step runs at 10 * 0.02 = 0.2 s, when Race is due. The 26th runs at 0.5 s and
    // the 51st at 1.0 s, where three actions share one time and all take effect in that step.
    driver.step();
    EXPECT_TRUE(controls.held(Pedal::Race));
    driver.step(15);
    EXPECT_EQ(controls.axis("HControls", "Vertical"), 1.0f);
    driver.step(25);
    EXPECT_FALSE(controls.held(Pedal::Race));
    EXPECT_TRUE(controls.held(Pedal::Brake));
    EXPECT_EQ(controls.driving().steer, -0.5f);
    EXPECT_TRUE(driver.component<InputScript>("Script").finished());
    driver.object("Script").setActive(false);  // what the script held is let go
    EXPECT_FALSE(controls.held(Pedal::Brake));
    EXPECT_EQ(controls.driving().steer, 0.0f);
}

}  // namespace
}  // namespace jc::test
