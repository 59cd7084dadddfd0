/*
 * Checks when routines resume and what ends them early. The fixture loads two waiters, W and V,
 * runs one frame, and then steps in frames of 0.1 s. Waiter's coroutines mark their progress in
 * stage or in a list, which shows the wait they have reached, and engine.routines().size() shows
 * how many the engine still holds. A routine leaves by finishing, by throwing, by being stopped,
 * or when its object is deactivated or destroyed.
 */
#include "support/recorder.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

class Waiter : public Behaviour {
    JC_COMPONENT_INLINE(Waiter)
public:
    // 0 until a routine begins, 1 while a timed wait is pending and 2 after it; 9 and 10 mark the
    // end of the two ways of waiting for a load.
    int stage = 0;
    std::vector<std::uint64_t> frames;

    Routine scaled(float s) {
        stage = 1;
        co_await WaitSeconds{s};
        stage = 2;
    }
    Routine real(float s) {
        stage = 1;
        co_await WaitRealSeconds{s};
        stage = 2;
    }
    // Notes the frame count before the first wait and after each of the three, so a full run
    // leaves four values; one resume per frame makes them consecutive.
    Routine frameByFrame() {
        for (int i = 0; i < 3; ++i) {
            frames.push_back(Time::frameCount());
            co_await WaitNextFrame{};
        }
        frames.push_back(Time::frameCount());
    }
    Routine endOfFrame(std::vector<std::string>* log) {
        co_await WaitEndOfFrame{};
        log->push_back("end of frame");
    }
    // The pointer is held by value in the coroutine frame and again in the predicate, so the
    // operation stays alive across the wait whatever the caller does with its own copy.
    Routine until(std::shared_ptr<AsyncOperation> op) {
        auto loaded = [op] { return op->isDone(); };
        co_await WaitUntil(loaded);
        stage = 9;
    }
    Routine load(std::shared_ptr<AsyncOperation> op) {
        // The wait gets only a raw pointer; the op parameter, kept in the coroutine frame, is what
        // keeps it valid.
        co_await WaitForLoad{op.get()};
        stage = 10;
    }
    Routine failing() {
        // The wait moves the failure out of startRoutine and into a later resume, where the engine
        // has to catch it.
        co_await WaitNextFrame{};
        Array<int> none;
        stage = none[1];
    }
    void LateUpdate() override {
        if (log) log->push_back("late");
    }
    // Not owned, and null in tests that do not look at the order; LateUpdate then records nothing.
    std::vector<std::string>* log = nullptr;
};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("S", [](Scene& s) {
            s.create("W").addComponent<Waiter>();
            s.create("V").addComponent<Waiter>();
        });
        engine.registerScene("Next", [](Scene& s) { s.create("X"); });
        driver.load("S");
        driver.step();
    }
    Waiter& w() { return driver.component<Waiter>("W"); }
    Engine engine;
    FrameDriver driver{engine, 0.1f};
};

TEST_F(Routines, RunToTheFirstWaitWhenStarted) {
    w().startRoutine(w().scaled(0.5f));
    EXPECT_EQ(w().stage, 1);
    // 0.5 s is five frames of 0.1 s: after four the routine still waits, and the fifth finishes it
    // and removes it from the engine.
    driver.step(4);
    EXPECT_EQ(w().stage, 1);
    driver.step(1);
    EXPECT_EQ(w().stage, 2);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsDoNot) {
    Time::setTimeScale(0.0f);
    // A second Waiter on the same object gives the real-time routine a stage of its own.
    auto& a = driver.object("W").addComponent<Waiter>();
    w().startRoutine(w().scaled(0.5f));
    a.startRoutine(a.real(0.5f));
    // Fifty frames cover the real wait ten times over, while no scaled time passes at all.
    driver.step(50);
    EXPECT_EQ(w().stage, 1);
    EXPECT_EQ(a.stage, 2);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    w().startRoutine(w().frameByFrame());
    driver.step(5);
    const auto f0 = w().frames.front();
    EXPECT_EQ(w().frames, (std::vector<std::uint64_t>{f0, f0 + 1, f0 + 2, f0 + 3}));
}

TEST_F(Routines, EndOfFrameRunsAfterLateUpdate) {
    std::vector<std::string> log;
    // LateUpdate and the routine write to the same vector, so its order is the order in which they
    // ran.
    w().log = &log;
    w().startRoutine(w().endOfFrame(&log));
    driver.step();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(Routines, DeactivationStopsThemForGood) {
    w().startRoutine(w().scaled(0.2f));
    driver.object("W").setActive(false);
    driver.object("W").setActive(true);
    // Ten frames are 1 s, far beyond the 0.2 s wait, so a routine revived by the reactivation
    // would have reached stage 2.
    driver.step(10);
    EXPECT_EQ(w().stage, 1);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines, DisablingTheBehaviourDoesNotStopThem) {
    w().startRoutine(w().scaled(0.2f));
    w().setEnabled(false);
    driver.step(3);
    EXPECT_EQ(w().stage, 2);
}

TEST_F(Routines, RoutineStartedJustBeforeASynchronousLoadNeverResumes) {
    // Held as a Ref, which reads empty once the load has destroyed the waiter; a plain reference
    // would dangle.
    Ref<Waiter> old(w());
    old->startRoutine(old->real(0.0f));
    engine.loadScene("Next");
    driver.step(5);
    EXPECT_FALSE(old);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines, WaitUntilAnAsynchronousLoadIsDone) {
    auto op = engine.loadSceneAsync("Next");
    ASSERT_TRUE(op);
    Ref<Waiter> old(w());
    old->startRoutine(old->until(op));
    old->startRoutine(old->load(op));
    driver.step(1);  // the old scene runs on for this frame
    EXPECT_TRUE(old);
    EXPECT_EQ(engine.activeSceneName(), "S");
    driver.step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.activeSceneName(), "Next");
}

TEST_F(Routines, AFailingStepEndsTheRoutineAndIsLogged) {
    w().startRoutine(w().failing(), "failing");
    driver.step(2);
    EXPECT_TRUE(engine.log().contains("script error in Waiter.failing on 'W': index 1 is outside an array of 0"));
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(Routines, OnAnInactiveObjectNoneStartsAndTheLogSaysWhy) {
    Waiter& v = driver.component<Waiter>("V");
    driver.object("V").setActive(false);
    v.startRoutine(v.scaled(0.1f), "late");
    EXPECT_EQ(v.stage, 0) << "not even to its first wait";
    EXPECT_TRUE(engine.log().contains("routine late not started: 'V' is inactive"));
    EXPECT_EQ(engine.routines().size(), 0u);
}

// Stopping or destroying one owner ends its routines only; the other owner's go on to the end.
TEST_F(Routines, EachOwnerEndsOnlyItsOwnRoutines) {
    for (const bool destroyIt : {false, true}) {
        SCOPED_TRACE(destroyIt ? "destroyed" : "stopped");
        // Loading S again gives the second pass new waiters, with stage back at 0.
        driver.load("S");
        driver.step();
        Waiter& v = driver.component<Waiter>("V");
        w().startRoutine(w().scaled(0.3f));
        w().startRoutine(w().real(0.3f));
        v.startRoutine(v.scaled(0.3f));
        EXPECT_EQ(engine.routines().size(), 3u);
        if (destroyIt)
            destroy(driver.object("W"));
        else
            w().stopAllRoutines();
        driver.step(2);  // a destroyed object goes at the end of the frame, its routines with it
        // Two frames make 0.2 s, short of the 0.3 s waits, so the one routine left is V's, still
        // waiting. W's stage can be read only in the stopped case, since the destroyed object is
        // no longer there to look up.
        EXPECT_EQ(engine.routines().size(), 1u);
        if (!destroyIt) {
            driver.step(5);
            EXPECT_EQ(w().stage, 1) << "a stopped routine never resumes";
        }
        driver.step(5);
        EXPECT_EQ(v.stage, 2);
        EXPECT_EQ(engine.routines().size(), 0u);
    }
}

}  // namespace
}  // namespace jc::test
