/*
 * Drives a single car along hand-placed nodes in an engine scene stepped at 1/60 s, and checks its
 * position, its current node and how it comes to rest. A test calls build first, which registers
 * and loads the scene and leaves car_ pointing at the new car. Stepping the driver then moves the
 * car, and the test reads the result through car_ and at(), neither of which may be used before
 * build.
 */
#include "engine/driver/frame_driver.hpp"
#include "game/world/traffic.hpp"
#include "game/world/traffic_paths.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace jc::test {
namespace {

// A car and a path of hand-placed nodes, in a plain scene.
class TrafficTest : public ::testing::Test {
protected:
    void build(const std::vector<glm::vec3>& nodes, glm::vec3 carAt, float reach = 1.0f, bool withPath = true) {
        // Captures by copy, so the scene function keeps its own nodes and settings after build has
        // returned.
        engine.registerScene("Road", [=, this](Scene& s) {
            TrafficPaths* path = nullptr;
            if (withPath) {
                auto& p = s.create("Path");
                path = &p.addComponent<TrafficPaths>();
                for (size_t i = 0; i < nodes.size(); ++i) {
                    auto& n = s.create("Node" + std::to_string(i), &p);
                    n.transform().localPosition = nodes[i];
                    path->nodes.push_back(n);
                }
            }
            auto& car = s.create("Car");
            car.transform().localPosition = carAt;
            car_ = &car.addComponent<Traffic>();
            car_->path = path;
            car_->ReachDistance = reach;
        });
        driver.load("Road");
    }
    glm::vec3 at() const { return car_->transform().position(); }

    Engine engine;
    FrameDriver driver{engine, 1.0f / 60.0f};
    Traffic* car_ = nullptr;
};

TEST_F(TrafficTest, AtSixtyFramesTheCarCoversATwelfthOfAUnitEachFrameAndTurnsASixthOfTheWay) {
    build({{10, 0, 0}, {10, 0, 30}}, {0, 0, 0});
    // The car faces +Z; its goal lies along +X, a quarter turn away.
    driver.step();
    // One frame at 5 units/s is 5/60, about 0.083 units. All of it lies along +X although the car
    // has turned only 15 of the 90 degrees, so it moves towards the goal, not along its heading.
    EXPECT_NEAR(at().x, 5.0f / 60.0f, 1e-4f);
    const float yaw = car_->transform().eulerAngles().y;
    EXPECT_NEAR(yaw, 90.0f / 6.0f, 0.5f);
}

TEST_F(TrafficTest, ItDrivesNodeToNodeAndRestsAtTheLastForGood) {
    build({{0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, {0, 0, 0});
    ASSERT_TRUE(driver.runUntil([&] { return car_->nega; }, 20.0));
    EXPECT_EQ(car_->CurrNodeID, 2);
    EXPECT_TRUE(car_->once);
    EXPECT_LE(glm::distance(at(), glm::vec3(10, 0, 0)), 1.0f);
    const glm::vec3 rest = at();
    driver.step(300);
    EXPECT_EQ(at(), rest);
    EXPECT_EQ(car_->CurrNodeID, 2);
}

TEST_F(TrafficTest, AOneNodePathIsDrivenToAndThere) {
    build({{0, 0, 6}}, {0, 0, 0});
    ASSERT_TRUE(driver.runUntil([&] { return car_->nega; }, 5.0));
    EXPECT_EQ(car_->CurrNodeID, 0);
    // Back at node 0 the flags clear each frame, and the car goes on resting there.
    driver.step(60);
    EXPECT_LE(glm::distance(at(), glm::vec3(0, 0, 6)), 1.0f);
}

TEST_F(TrafficTest, AReachDistanceOfFourMeansTwoUnits) {
    build({{0, 0, 10}, {0, 0, 40}}, {0, 0, 0}, 4.0f);
    ASSERT_TRUE(driver.runUntil([&] { return car_->CurrNodeID == 1; }, 5.0));
    // The reach is held against the squared distance: 4 is met 2 units short of the node at z 10,
    // hence 8. The tolerance leaves room for one frame's travel, about 0.083.
    EXPECT_NEAR(at().z, 8.0f, 0.1f);
}

TEST_F(TrafficTest, ACarWithinReachOfNodeZeroAdvancesInItsFirstFrameWithoutMoving) {
    build({{0, 0, 0.5f}, {0, 0, 20}}, {0, 0, 0});
    driver.step();
    EXPECT_EQ(car_->CurrNodeID, 1);
    EXPECT_EQ(at(), glm::vec3(0, 0, 0));
}

TEST_F(TrafficTest, ACarWithoutAPathOrNodesStaysAndWarnsOnce) {
    for (bool withPath : {false, true}) {
        SCOPED_TRACE(withPath);
        // Both cases share one engine, so the log is emptied to count each case's own warning.
        engine.log().clear();
        build({}, {3, 0, 4}, 1.0f, withPath);
        driver.step(120);
        EXPECT_EQ(at(), glm::vec3(3, 0, 4));
        EXPECT_EQ(engine.log().count("stays where it is"), 1);
        EXPECT_EQ(engine.log().count("script error"), 0);
    }
}

}  // namespace
}  // namespace jc::test
