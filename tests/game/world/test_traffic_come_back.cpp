#include "game/world/traffic_come_back.hpp"

#include "support/cart_rig.hpp"

#include "engine/driver/frame_driver.hpp"
#include "game/world/traffic.hpp"
#include "game/world/traffic_paths.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace jc::test {
namespace {

// One car on an L-shaped path of 30 units that ends off the road at (20, 0, 10); the player's
// cart, when there is one, and a parked car, when there is one, stand where the case puts them.
class TrafficComeBackTest : public ::testing::Test {
protected:
    void build(std::optional<glm::vec3> cartAt, std::optional<glm::vec3> parkedAt) {
        engine.registerScene("Town", [=, this](Scene& s) {
            auto& root = s.create("Traffic");
            auto& back = root.addComponent<TrafficComeBack>();
            auto& p = s.create("Path", &root);
            auto& path = p.addComponent<TrafficPaths>();
            const glm::vec3 nodes[] = {{0, 0, 0}, {0, 0, 10}, {20, 0, 10}};
            for (int i = 0; i < 3; ++i) {
                auto& n = s.create("Node" + std::to_string(i), &p);
                n.transform().localPosition = nodes[i];
                path.nodes.push_back(n);
            }
            auto& car = s.create("Car", &root);
            car_ = &car.addComponent<Traffic>();
            car_->path = path;
            back.cars.push_back(*car_);
            if (parkedAt) {
                // A car that has pulled over on a one-node path of its own, where it stands.
                auto& q = s.create("ParkedPath", &root);
                auto& own = q.addComponent<TrafficPaths>();
                auto& n = s.create("Node0", &q);
                n.transform().localPosition = *parkedAt;
                own.nodes.push_back(n);
                auto& parked = s.create("Parked", &root);
                parked.transform().localPosition = *parkedAt;
                auto& t = parked.addComponent<Traffic>();
                t.path = own;
                back.cars.push_back(t);
            }
            if (cartAt) buildCart(s, *cartAt);
        });
        driver.load("Town");
    }
    glm::vec3 at() const { return car_->transform().position(); }

    Engine engine;
    FrameDriver driver{engine, 1.0f / 60.0f};
    Traffic* car_ = nullptr;
};

TEST_F(TrafficComeBackTest, ACarRestsAtItsPathsEndThenComesBackAtItsStartUnlessSeenOrCrowded) {
    struct Case {
        const char* name;
        std::optional<glm::vec3> cart, parked;
        bool comesBack;
    };
    const Case cases[] = {
        {"nobody about", {}, {}, true},
        {"the cart far off", glm::vec3(200, 0, 0), {}, true},
        {"the cart in sight of the end", glm::vec3(40, 0, 40), {}, false},
        {"the cart in sight of the start", glm::vec3(-50, 0, -20), {}, false},
        {"a car parked at the start", {}, glm::vec3(2, 0, 3), false},
        {"a car parked well clear of the start", {}, glm::vec3(0, 0, -12), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.cart, c.parked);
        // 30 units at 5 units/s, then it stands at the end.
        ASSERT_TRUE(driver.runUntil([&] { return car_->nega; }, 8.0));
        const glm::vec3 end = at();
        EXPECT_LE(glm::distance(end, glm::vec3(20, 0, 10)), 1.0f);
        // It rests there a while first.
        driver.runFor(2.9);
        EXPECT_EQ(at(), end);
        driver.runFor(0.2);
        if (!c.comesBack) {
            driver.runFor(30.0);
            EXPECT_EQ(at(), end);
            EXPECT_TRUE(car_->nega);
            continue;
        }
        // Back at the start, facing along the path, and driving it again.
        EXPECT_LE(glm::distance(at(), glm::vec3(0, 0, 0)), 1.0f);
        EXPECT_NEAR(car_->transform().eulerAngles().y, 0.0f, 0.5f);
        driver.runFor(1.0);
        EXPECT_FALSE(car_->nega);
        EXPECT_EQ(car_->CurrNodeID, 1);
        EXPECT_NEAR(at().z, 5.0f, 1.0f);
        // And round again, for good.
        for (int lap = 0; lap < 3; ++lap) {
            ASSERT_TRUE(driver.runUntil([&] { return car_->nega; }, 8.0)) << lap;
            ASSERT_TRUE(driver.runUntil([&] { return !car_->nega; }, 4.0)) << lap;
        }
    }
}

TEST_F(TrafficComeBackTest, ACarWaitingForTheCartToGoComesBackOnceItHasGone) {
    build(glm::vec3(25, 0, 20), {});
    ASSERT_TRUE(driver.runUntil([&] { return car_->nega; }, 8.0));
    driver.runFor(10.0);
    EXPECT_TRUE(car_->nega);
    VehicleController::player->transform().setPosition({300, 0, 300});
    driver.runFor(0.1);
    EXPECT_LE(glm::distance(at(), glm::vec3(0, 0, 0)), 1.0f);
}

}  // namespace
}  // namespace jc::test
