// The order of one frame as the frame loop's header in engine/core/engine.hpp writes it, and the
// coordinate conventions the engine's maths and transforms keep.
#include "support/vec_near.hpp"

#include "engine/driver/frame_driver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace jc::test {
namespace {

std::vector<std::string>* g_events = nullptr;
void note(const std::string& what) { g_events->push_back(what); }

// Notes every hook, physics contact, timed call and routine step it receives. In its first
// frame it schedules a timed call and starts a routine for the second frame, and moves a box
// into its trigger for the second frame's first physics step; in its second Update it asks for
// a scene load, which the end of that frame applies.
class FrameWitness final : public Behaviour {
    JC_COMPONENT_INLINE(FrameWitness, JC_METHOD(FrameWitness, Timed))
public:
    Ref<GameObject> mover;
    int frame = 0;

    void Start() override {
        note("Start");
        invoke("Timed", 0.01f);
        startRoutine(steps(), "steps");
    }
    void FixedUpdate() override { note("FixedUpdate"); }
    void OnTriggerEnter(Collider&) override { note("OnTriggerEnter"); }
    void Update() override {
        ++frame;
        note("Update");
        if (frame == 1) mover->transform().localPosition = {0, 0, 0};
        if (frame == 2) engine().loadScene("Next");
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }
    void Timed() { note("timed call"); }

private:
    Routine steps() {
        co_await WaitNextFrame{};
        note("routine step");
        co_await WaitEndOfFrame{};
        note("end-of-frame routine step");
    }
};

class NextSceneWitness final : public Behaviour {
    JC_COMPONENT_INLINE(NextSceneWitness)
public:
    void Awake() override { note("next scene Awake"); }
};

TEST(FrameOrder, OneFrameRunsItsPhasesInTheOrderTheFrameLoopStates) {
    std::vector<std::string> events;
    g_events = &events;
    Engine engine;
    engine.registerScene("First", [](Scene& s) {
        auto& gate = s.create("Gate");
        auto& box = gate.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = glm::vec3(2.0f);
        auto& mover = s.create("Mover");
        mover.transform().localPosition = {50, 0, 0};
        mover.addComponent<BoxCollider>().size = glm::vec3(1.0f);
        gate.addComponent<FrameWitness>().mover = mover;
    });
    engine.registerScene("Next", [](Scene& s) { s.create("Witness").addComponent<NextSceneWitness>(); });
    engine.loadSceneNow("First");
    engine.setDrawCallback([] { note("draw"); });

    // Frames of exactly two physics steps.
    struct Phase {
        const char* event;
        const char* rule;
    };
    const std::vector<std::vector<Phase>> frames = {
        {
            {"Start", "start phase first"},
            {"FixedUpdate", "physics step 1: FixedUpdate"},
            {"FixedUpdate", "physics step 2"},
            {"Update", "Update after physics"},
            {"LateUpdate", "LateUpdate after Update (no timed call or routine due yet)"},
            {"draw", "draw after LateUpdate"},
        },
        {
            {"FixedUpdate", "physics step 1: FixedUpdate, then the world's step"},
            {"OnTriggerEnter", "the contact comes from the world's step, after FixedUpdate"},
            {"FixedUpdate", "physics step 2"},
            {"Update", "Update after physics"},
            {"timed call", "due timed calls after Update"},
            {"routine step", "routines after timed calls"},
            {"LateUpdate", "LateUpdate after routines"},
            {"draw", "draw after LateUpdate"},
            {"end-of-frame routine step", "end-of-frame routines after draw"},
            {"OnDestroy", "end of frame: the old scene goes"},
            {"next scene Awake", "and the new one is built and woken"},
        },
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        events.clear();
        engine.step(0.04f);
        ASSERT_EQ(events.size(), frames[f].size()) << ::testing::PrintToString(events);
        for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i], frames[f][i].event) << frames[f][i].rule;
    }
    g_events = nullptr;
}

// Left-handed: +X right, +Y up, +Z forward; Euler angles turn about Z, then X, then Y; a heading
// of 90 degrees faces +X; a positive pitch (X) tips the nose down; a positive roll (Z) lifts +X
// towards +Y.
TEST(Conventions, AxesEulerOrderAndHeadings) {
    const glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    struct Case {
        glm::vec3 euler;
        glm::vec3 from, to;
        const char* why;
    };
    const Case cases[] = {
        {{0, 90, 0}, forward, right, "a heading of 90 faces +X"},
        {{0, -90, 0}, forward, -right, "a heading of -90 faces -X"},
        {{90, 0, 0}, forward, -up, "a positive pitch tips forward down"},
        {{0, 0, 90}, right, up, "a positive roll lifts +X to +Y"},
        {{90, 90, 0}, forward, -up, "X before Y: pitched down, the heading keeps it down"},
        {{0, 90, 90}, right, up, "Z before Y: rolled up, the heading keeps it up"},
        {{90, 0, 90}, right, forward, "Z before X: rolled to +Y, then pitched to +Z"},
        {{90, 90, 90}, right, right, "Z, X, Y: +X to +Y to +Z to +X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(near(eulerZXY(c.euler) * c.from, c.to, 1e-5f));
        // Read back as the same angles.
        EXPECT_TRUE(near(eulerZXY(toEulerZXY(eulerZXY(c.euler))) * c.from, c.to, 1e-4f));
    }
    // Angles read back in 0..360, in the same order.
    EXPECT_TRUE(near(toEulerZXY(eulerZXY({30, 45, 60})), {30, 45, 60}, 1e-3f));
    EXPECT_TRUE(near(toEulerZXY(eulerZXY({-30, 200, -10})), {330, 200, 350}, 1e-3f));

    // Headings: the same turn as a yaw, read back by the atan2(x, z) the game steers with.
    for (float h : {0.0f, 45.0f, 90.0f, 135.0f, -60.0f}) {
        SCOPED_TRACE(h);
        EXPECT_TRUE(near(heading(h) * forward, eulerZXY({0, h, 0}) * forward, 1e-5f));
        const glm::vec3 f = heading(h) * forward;
        EXPECT_NEAR(deltaAngle(glm::degrees(std::atan2(f.x, f.z)), h), 0.0f, 1e-3f);
        EXPECT_TRUE(near(lookRotation(f) * forward, f, 1e-5f));
    }

    // A transform's axes and its children follow the same conventions.
    Engine engine;
    engine.registerScene("S", [](Scene& s) {
        auto& parent = s.create("Parent");
        parent.transform().localPosition = {10, 0, 0};
        parent.transform().setLocalEulerAngles({0, 90, 0});
        s.create("Child", &parent).transform().localPosition = {0, 0, 2};
    });
    engine.loadSceneNow("S");
    const Transform& parent = engine.activeScene()->findPath("Parent")->transform();
    EXPECT_TRUE(near(parent.forward(), right, 1e-5f));
    EXPECT_TRUE(near(parent.right(), -forward, 1e-5f));
    EXPECT_TRUE(near(parent.up(), up, 1e-5f));
    EXPECT_TRUE(near(engine.activeScene()->findPath("Parent/Child")->transform().position(), {12, 0, 0}, 1e-5f));
}

}  // namespace
}  // namespace jc::test
