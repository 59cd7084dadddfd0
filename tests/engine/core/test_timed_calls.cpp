/*
 * Checks calls scheduled by method name with invoke and invokeRepeating, and how they are
 * cancelled. The fixture steps in frames of 0.1 s, so a delay turns into a number of frames, and
 * the recorder R counts the calls that reach it. Calls follow scaled time, go on while their
 * object is inactive and end with its scene. The last part has a repeating call cancel itself from
 * inside its own run.
 */
#include "support/recorder.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

class TimedCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("One", [this](Scene& s) {
            auto& r = s.create("R").addComponent<Recorder>();
            r.events = &events;
        });
        engine.registerScene("Two", [](Scene& s) { s.create("Other"); });
        driver.load("One");
    }
    Recorder& rec() { return driver.component<Recorder>("R"); }

    std::vector<std::string> events;
    Engine engine;
    FrameDriver driver{engine, 0.1f};
};

TEST_F(TimedCallsTest, DelayedCallFollowsScaledTime) {
    rec().invoke("Ping", 1.0f);
    // 1.0 s is ten frames: nine leave the call waiting, the tenth runs it, and twenty more show
    // that it does not repeat.
    driver.step(9);
    EXPECT_EQ(rec().pings, 0);
    driver.step(1);
    EXPECT_EQ(rec().pings, 1);
    driver.step(20);
    EXPECT_EQ(rec().pings, 1);
}

TEST_F(TimedCallsTest, TimeScaleStretchesTheDelay) {
    Time::setTimeScale(0.5f);
    rec().invoke("Ping", 1.0f);
    // At half speed a frame adds 0.05 s of scaled time, so the same 1.0 s takes twenty frames.
    driver.step(19);
    EXPECT_EQ(rec().pings, 0);
    driver.step(1);
    EXPECT_EQ(rec().pings, 1);
}

TEST_F(TimedCallsTest, RepeatingCallHasFirstDelayAndPeriodAndCatchesUpWithinAFrame) {
    rec().invokeRepeating("Ping", 0.5f, 0.02f);
    driver.step(4);
    EXPECT_EQ(rec().pings, 0);
    driver.step(1);  // t = 0.5: the first call
    EXPECT_EQ(rec().pings, 1);
    driver.step(1);  // t = 0.6: calls at 0.52 .. 0.60
    // The period is a fifth of a frame, so five calls fall due in this one and the count goes from
    // 1 to 6.
    EXPECT_EQ(rec().pings, 6);
    rec().cancelInvoke("Ping");
    driver.step(5);
    EXPECT_EQ(rec().pings, 6);
}

TEST_F(TimedCallsTest, RunsWhileTheObjectIsInactiveAndDiesWithItsScene) {
    rec().invoke("Ping", 0.3f);
    driver.object("R").setActive(false);
    driver.step(3);
    EXPECT_EQ(driver.component<Recorder>("R").pings, 1);

    Ref<Recorder> r(rec());
    r->invoke("Ping", 0.3f);
    engine.loadScene("Two");
    // The call would be due in the third frame, but the first one ends with the scene change,
    // which drops the call together with its component.
    driver.step(10);
    EXPECT_FALSE(r);
    EXPECT_EQ(engine.timedCalls().size(), 0u);
}

TEST_F(TimedCallsTest, CallsDueTogetherRunInTheOrderTheyWereMade) {
    // Take is scheduled without an argument and is recorded with 0.
    rec().invoke("Take", 0.2f);
    rec().invoke("Ping", 0.2f);
    driver.step(2);
    ASSERT_GE(events.size(), 2u);
    EXPECT_NE(std::find(events.begin(), events.end(), "r.Take0"), events.end());
    auto take = std::find(events.begin(), events.end(), "r.Take0");
    auto ping = std::find(events.begin(), events.end(), "r.Ping");
    EXPECT_LT(take, ping);
}

TEST_F(TimedCallsTest, UnknownNameIsLoggedAndIgnored) {
    rec().invoke("NoSuchMethod", 0.1f);
    // The name is looked up when invoke is called, so the message is there before any frame has
    // run and nothing is queued.
    EXPECT_TRUE(engine.log().contains("timed call NoSuchMethod is not a method of Recorder"));
    EXPECT_FALSE(rec().isInvoking("NoSuchMethod"));
    driver.step(3);
}

TEST_F(TimedCallsTest, AFailingCallIsLoggedAndTheOthersRun) {
    rec().invoke("Fail", 0.1f);
    rec().invoke("Ping", 0.1f);
    // Both calls fall due in this frame with Fail queued first, so the ping shows that the error
    // ended only its own call.
    driver.step(1);
    EXPECT_EQ(rec().pings, 1);
    EXPECT_TRUE(engine.log().contains("script error in Recorder.Fail on 'R': deliberate"));
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// A walk that repeats every 0.02 s until it arrives, then cancels itself (the child walking up
// to the cart, Santa walking to his).
struct Walker : Behaviour {
    JC_COMPONENT_INLINE(Walker, JC_METHOD(Walker, Step))
public:
    int steps = 0, stopAt = 3;
    bool cancelAll = false;
    void Step() {
        // With stopAt at 3 the first two calls return here and the third cancels. That happens
        // while the call is still running, so the engine's list of calls changes during its own
        // walk through it.
        if (++steps < stopAt) return;
        if (cancelAll)
            cancelInvoke();
        else
            cancelInvoke("Step");
    }
};

TEST(TimedCallsSelfCancel, ARepeatingCallThatCancelsItselfRunsNoMore) {
    // One pass cancels by name, the other drops every call of the component.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        Engine engine;
        engine.registerScene("Walk", [all](Scene& s) { s.create("W").addComponent<Walker>().cancelAll = all; });
        FrameDriver driver(engine, 0.02f);
        driver.load("Walk");
        auto& w = driver.component<Walker>("W");
        w.invokeRepeating("Step", 0.02f, 0.02f);
        // The period equals the frame time, so without the cancel the count would run far past 3
        // in twenty frames.
        driver.step(20);
        EXPECT_EQ(w.steps, 3);
        EXPECT_FALSE(w.isInvoking("Step"));
    }
}

}  // namespace
}  // namespace jc::test
