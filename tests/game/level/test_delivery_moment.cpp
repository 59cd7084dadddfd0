#include "game/level/delivery_moment.hpp"

#include "game/level/trigger_path_complete.hpp"
#include "game/state/save_keys.hpp"
#include "game/world/confetti.hpp"
#include "support/level_fixture.hpp"

#include <glm/geometric.hpp>

namespace jc::test {
namespace {

using DeliveryMomentTest = LevelFixture;

// The angle, in degrees on the ground, between where the chase camera looks and the house.
float cameraOffHouse(GameObject& camera, GameObject& house) {
    const glm::vec3 look = camera.transform().rotation() * glm::vec3(0, 0, 1);
    const glm::vec3 to = house.transform().position() - camera.transform().position();
    const glm::vec2 a = glm::normalize(glm::vec2(look.x, look.z)), b = glm::normalize(glm::vec2(to.x, to.z));
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

// A real delivery driven to the house: the camera swings round to the house, the gift is
// handed over in its burst before the card comes up, and the card still comes 2 s after the
// arrival, once.
TEST_F(DeliveryMomentTest, TheCameraTurnsToTheHouseAndTheGiftIsHandedOverBeforeTheCard) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}, {keys::kCartNo, 1}});
    beginDrive();
    GameObject& delivery = object("Levels/Level3/DeliveryPoint");
    GameObject& gift = object("Levels/Level3/DeliveryPoint/Boy/Gift");
    GameObject& burst = object("Levels/Level3/DeliveryPoint/GiftBurst");
    GameObject& camera = object("Carts/Cart1/CartCamera");
    GameObject& house = object("Town/ChildrenHouses/House1_3");
    ASSERT_GT(autopilotToTheHouse(90.0), 0.0);
    EXPECT_FALSE(gift.activeSelf());
    EXPECT_FALSE(burst.activeSelf());
    const float offBefore = cameraOffHouse(camera, house);
    const double arrived = delivery.getComponent<TriggerPathComplete>()->arrivalTime();
    ASSERT_GE(arrived, 0.0);
    ASSERT_TRUE(driver->runUntil([&] { return gift.activeSelf(); }, 1.1));
    EXPECT_TRUE(burst.activeSelf());
    EXPECT_FALSE(shown("Canvas/Complete_Panel"));
    // The burst goes off where the child stands.
    const glm::vec3 child = object("Levels/Level3/DeliveryPoint/Boy").transform().position();
    EXPECT_LT(glm::distance(burst.transform().position(), child), 0.5f);
    run(0.5);
    const float offAfter = cameraOffHouse(camera, house);
    EXPECT_LT(offAfter, 45.0f) << "from " << offBefore;
    EXPECT_LT(offAfter, offBefore);
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/Complete_Panel"); }, 1.0));
    EXPECT_NEAR(engine->time().time - arrived, 2.0, 0.05);
    EXPECT_EQ(analytics.customNames().back(), "DeliveryLevelComplete 3");
    run(2.5);
    EXPECT_FALSE(burst.activeSelf()) << "the burst is over";
    EXPECT_EQ(scriptErrors(), 0);
}

// The confetti's flight is the same on every run: out, up and back down, then gone.
TEST_F(DeliveryMomentTest, ConfettiFliesOutAndUpAndFallsTheSameEveryTime) {
    Confetti a, b;
    b.seed = a.seed;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.offsetAt(i, 0.3f), b.offsetAt(i, 0.3f));
        EXPECT_GT(a.offsetAt(i, 0.3f).y, 0.5f) << i;
        const glm::vec2 out{a.offsetAt(i, 1.0f).x, a.offsetAt(i, 1.0f).z};
        EXPECT_GT(glm::length(out), 1.5f) << i;
        EXPECT_LT(a.offsetAt(i, 1.6f).y, a.offsetAt(i, 0.5f).y) << i;
    }
    EXPECT_EQ(a.offsetAt(3, 0.0f), glm::vec3(0.0f));
}

}  // namespace
}  // namespace jc::test
