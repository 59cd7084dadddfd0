/*
 * Moves an object with SantaControl by setting the stick's axes and stepping frames. In a frame he
 * walks along his heading by the vertical axis times SantaSpeed and then turns by the horizontal
 * axis times SantaRot. Both are amounts per frame, not per second, so the frame rate changes how
 * far he gets. An axis keeps its value until it is set again, so one call to stick serves many
 * frames.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/santa_control.hpp"
#include "platform/input/input_controls.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

class SantaControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Lane", [](Scene& s) {
            auto& santa = s.create("Santa");
            auto& walk = santa.addComponent<SantaControl>();
            walk.SantaSpeed = 0.1f;
            walk.SantaRot = 2.0f;
        });
        driver.load("Lane");
        // Runs the start before any test touches the stick, so the first step of a test is already
        // an ordinary frame.
        driver.step();
    }
    void stick(float horizontal, float vertical) {
        engine.extension<InputControls>().setAxis("HControls", "Horizontal", horizontal);
        engine.extension<InputControls>().setAxis("HControls", "Vertical", vertical);
    }
    Transform& santa() { return driver.object("Santa").transform(); }

    Engine engine;
    FrameDriver driver{engine, 1.0f / 60.0f};
};

TEST_F(SantaControlTest, TheStickWalksAlongHisHeadingAndTurnsHimBySoMuchAFrame) {
    santa().localRotation = heading(90.0f);
    stick(0.5f, 1.0f);
    driver.step();
    // The move uses the heading before the turn: along +X.
    EXPECT_NEAR(santa().position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(santa().position().z, 0.0f, 1e-5f);
    EXPECT_NEAR(santa().localEulerAngles().y, 91.0f, 1e-3f);
    stick(0.0f, -1.0f);
    driver.step();
    // His heading is 91 degrees after the turn, so the step back takes 0.1 × sin 91° off x and
    // ends almost at 0.
    EXPECT_NEAR(santa().position().x, 0.1f - 0.1f * std::sin(glm::radians(91.0f)), 1e-5f);
}

TEST_F(SantaControlTest, HalfTheFrameRateHalvesTheWalkAndTheTurn) {
    struct Result {
        float walked, turned;
    };
    // Plays one second of walking and then one of turning in the given number of frames. The pose
    // is reset first, so the second run does not add to the first.
    auto oneSecond = [&](int frames) {
        santa().localPosition = glm::vec3(0.0f);
        santa().localRotation = heading(0.0f);
        stick(0.0f, 1.0f);
        driver.step(frames, 1.0f / static_cast<float>(frames));
        const float walked = santa().position().z;
        stick(1.0f, 0.0f);
        driver.step(frames, 1.0f / static_cast<float>(frames));
        return Result{walked, santa().localEulerAngles().y};
    };
    const Result fast = oneSecond(60), slow = oneSecond(30);
    // 60 frames × 0.1 = 6 units and 60 × 2 = 120 degrees; 30 frames give half of each.
    EXPECT_NEAR(fast.walked, 6.0f, 1e-3f);
    EXPECT_NEAR(slow.walked, 3.0f, 1e-3f);
    EXPECT_NEAR(fast.turned, 120.0f, 1e-2f);
    EXPECT_NEAR(slow.turned, 60.0f, 1e-2f);
}

TEST_F(SantaControlTest, AtRestHeNeitherMovesNorTurnsButStandsUpright) {
    santa().localPosition = {2, 0, 3};
    // Tilted on purpose: pitch and roll must go to 0 even without input, while the yaw of 45
    // stays.
    santa().setLocalEulerAngles({20.0f, 45.0f, -15.0f});
    stick(0.0f, 0.0f);
    driver.step();
    EXPECT_EQ(santa().localPosition, glm::vec3(2, 0, 3));
    const glm::vec3 e = santa().localEulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-4f);
    EXPECT_NEAR(e.y, 45.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-4f);
}

TEST_F(SantaControlTest, HisStartCreatesTheTypeKeyAndADisabledControlLeavesHimWhereHeIs) {
    // The key is already there because SetUp stepped the start.
    EXPECT_EQ(engine.store().getInt(keys::kType), 1);
    driver.component<SantaControl>("Santa").setEnabled(false);
    stick(1.0f, 1.0f);
    driver.step(10);
    EXPECT_EQ(santa().localPosition, glm::vec3(0.0f));
}

}  // namespace
}  // namespace jc::test
