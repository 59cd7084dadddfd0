/*
 * Checks which hooks run, and in what order, as objects are loaded, activated, disabled and
 * destroyed. The fixture loads a scene whose recorders append strings such as "A.Awake" to one
 * shared vector, and the tests act through the driver, then compare the strings or the update
 * counts. Load and activation record their hooks at once, while Start and the frame hooks need a
 * step. The last part checks that hooks inherited from a base class are still found and run.
 */
#include "support/recorder.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

// A scene with an active object A, an inactive object B and an active child C under B.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Test", [this](Scene& s) {
            auto& a = s.create("A");
            auto& ra = a.addComponent<Recorder>();
            ra.events = &events;
            ra.label = "A";
            auto& b = s.create("B");
            // B is switched off while the scene is being built, so C, though active itself, sits
            // under an inactive parent and stays unwoken until B is first activated.
            b.setActive(false);
            auto& c = b.createChild("C");
            auto& rc = c.addComponent<Recorder>();
            rc.events = &events;
            rc.label = "C";
        });
        driver.load("Test");
    }
    Recorder& rec(std::string_view path) { return driver.component<Recorder>(path); }

    // Recorders hold the address of this vector. It is declared before the engine, so it is
    // destroyed after the engine and the scene objects in it.
    std::vector<std::string> events;
    Engine engine;
    FrameDriver driver{engine};
};

TEST_F(Lifecycle, AwakeAndEnableAtLoadStartBeforeFirstUpdate) {
    EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    events.clear();
    driver.step();
    EXPECT_EQ(events, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, ActiveChildrenOfActiveRootsWakeAtLoad) {
    engine.registerScene("Nested", [this](Scene& s) {
        auto& child = s.create("Root").createChild("Child").createChild("Grandchild");
        auto& r = child.addComponent<Recorder>();
        r.events = &events;
        r.label = "G";
    });
    driver.load("Nested");
    // The vector still holds what the fixture's own scene recorded, so only the last two entries
    // are compared.
    std::vector<std::string> woken(events.end() - 2, events.end());
    EXPECT_EQ(woken, (std::vector<std::string>{"G.Awake", "G.OnEnable"}));
    driver.step();
    EXPECT_EQ(rec("Root/Child/Grandchild").updates, 1);
}

TEST_F(Lifecycle, InactiveObjectsAreCreatedOnlyAtFirstActivation) {
    driver.step();
    EXPECT_EQ(rec("B/C").updates, 0);
    events.clear();
    driver.object("B").setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    // Awake runs once in an object's life: switching B off and on again adds only OnDisable and
    // OnEnable.
    driver.object("B").setActive(false);
    driver.object("B").setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));
    events.clear();
    driver.step();
    EXPECT_EQ(events.front(), "C.Start");
    EXPECT_EQ(rec("B/C").updates, 1);
}

TEST_F(Lifecycle, DisabledBehaviourAndInactiveObjectGetNoUpdate) {
    driver.step();
    rec("A").setEnabled(false);
    driver.step(3);
    // The one update comes from the frame before the component was disabled. The second stretch
    // enables the component again but deactivates its object, and the count still stays at 1.
    EXPECT_EQ(rec("A").updates, 1);
    rec("A").setEnabled(true);
    driver.object("A").setActive(false);
    driver.step(3);
    EXPECT_EQ(rec("A").updates, 1);
}

TEST_F(Lifecycle, ComponentEnabledDuringStartStartsInTheSameFrame) {
    struct Opener : Behaviour {
        JC_COMPONENT_INLINE(Opener)
    public:
        GameObject* target = nullptr;
        void Start() override { target->setActive(true); }
    };
    auto& opener = driver.object("A").addComponent<Opener>();
    opener.target = &driver.object("B");
    // Opener's Start activates B in the middle of the start phase. C wakes there, and its update
    // count of 1 shows that it joined the same frame instead of waiting for the next.
    driver.step();
    EXPECT_EQ(rec("B/C").updates, 1);
}

TEST_F(Lifecycle, DestroyedObjectGetsDisableAndDestroyAndReferencesReadEmpty) {
    Ref<GameObject> a(driver.object("A"));
    Ref<Recorder> ra(rec("A"));
    driver.step();
    events.clear();
    destroy(*a);
    EXPECT_TRUE(a);  // destruction waits for the end of the frame
    driver.step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(ra);
    EXPECT_THROW((void)ra->updates, ScriptError);
    // The object still gets its Update and LateUpdate in the frame that follows destroy();
    // OnDisable and OnDestroy come at the end of it, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingAChildAndItsParentInOneFrameDestroysEachOnce) {
    Ref<GameObject> b(driver.object("B"));
    Ref<GameObject> c(driver.object("B/C"));
    driver.object("B").setActive(true);
    events.clear();
    destroy(*b);  // the parent first: its child, queued after it, goes with it
    destroy(*c);
    driver.step();
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_EQ(std::count(events.begin(), events.end(), "C.OnDestroy"), 1);
}

TEST_F(Lifecycle, ScriptErrorIsLoggedAndTheFrameGoesOn) {
    // Fails in both hooks on purpose: items is empty, so index 3 throws, and so does the empty
    // reference. Start is not tried again after its failure, while Update fails anew in each of
    // the two frames, which gives the log counts 1 and 2. The recorder on the same object must
    // still get both updates.
    struct Faulty : Behaviour {
        JC_COMPONENT_INLINE(Faulty)
    public:
        Array<Ref<GameObject>> items;
        Ref<GameObject> empty;
        void Start() override { items[3]->setActive(true); }
        void Update() override { empty->setActive(false); }
    };
    driver.object("A").addComponent<Faulty>();
    driver.step(2);
    EXPECT_EQ(rec("A").updates, 2);
    EXPECT_EQ(engine.log().count("script error in Faulty.Start on 'A': index 3 is outside an array of 0"), 1);
    EXPECT_EQ(engine.log().count("script error in Faulty.Update on 'A': the reference is empty"), 2);
}

}  // namespace
}  // namespace jc::test

namespace jc::test {
namespace {

// The frame loop walks a hook only for classes that override it somewhere on their way down.
struct Ticking : Behaviour {
    JC_COMPONENT_INLINE(Ticking)
public:
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }
};
// Overrides no hook itself, so its mask must come from what Ticking overrides.
struct TickingLeaf final : Ticking {
    JC_COMPONENT_INLINE(TickingLeaf)
};
struct Quiet final : Behaviour {
    JC_COMPONENT_INLINE(Quiet)
};

TEST(FrameHooks, AnInheritedOverrideStillRunsAndAClassWithoutHooksIsPassedBy) {
    // The mask depends on the type alone, so a wrong one already stops the build.
    static_assert(frameHooksOf<TickingLeaf>() == (kHookUpdate | kHookLateUpdate | kHookFixedUpdate));
    static_assert(frameHooksOf<Quiet>() == 0);
    Engine engine;
    engine.registerScene("Hooks", [](Scene& s) {
        s.create("Leaf").addComponent<TickingLeaf>();
        s.create("Quiet").addComponent<Quiet>();
    });
    // A frame of 0.02 s holds exactly one physics step, so five frames give five calls of each of
    // the three hooks.
    FrameDriver driver(engine, 0.02f);
    driver.load("Hooks");
    driver.step(5);
    const auto& leaf = driver.component<TickingLeaf>("Leaf");
    EXPECT_EQ(leaf.updates, 5);
    EXPECT_EQ(leaf.lateUpdates, 5);
    EXPECT_EQ(leaf.fixedUpdates, 5);
}

}  // namespace
}  // namespace jc::test
