#include "support/level_fixture.hpp"

#include "game/world/arrow_direction.hpp"
#include "game/world/arrow_rotation.hpp"
#include "game/world/point_collection.hpp"

namespace jc::test {
namespace {

using ArrowDirectionTest = LevelFixture;

TEST_F(ArrowDirectionTest, Mode1ShowsTheArrowSetOfTheStoredLevel) {
    startLevel({{"Mode", 1}, {"LevelIndex", 6}});
    ArrowDirection::Instance->ArrowOn();
    EXPECT_TRUE(shown("ArrowSet6"));
    EXPECT_FALSE(shown("ArrowSet1"));
}

TEST_F(ArrowDirectionTest, Mode2ShowsTheSetAtPositionOneForEveryLevel) {
    for (int n : {0, 1, 7, 20}) {
        startLevel({{"Mode", 2}, {"LevelIndex", 0}, {"LevelIndex2", n}});
        level().RecieveCall2();
        EXPECT_TRUE(shown("ArrowSet1")) << n;
        if (n != 1) {
            EXPECT_FALSE(shown("ArrowSet" + std::to_string(n))) << n;
        }
        EXPECT_TRUE(shown("Route2_" + std::to_string(n)));
        EXPECT_TRUE(shown("RouteSign2_" + std::to_string(n)));
        EXPECT_EQ(scriptErrors(), 0);
    }
}

TEST_F(ArrowDirectionTest, ArrowsFaceTheCurrentCheckpointAndFreezeWhenNoneIsLeft) {
    startLevel({{"Mode", 1}, {"LevelIndex", 3}});
    object("Route1_3").setActive(true);
    object("ArrowSet3").setActive(true);
    driver->step();
    GameObject& arrow = object("ArrowSet3/Arrow0");
    const glm::vec3 target = PointCollection::ArrowRotationTarget->transform().position();
    const glm::vec3 want = glm::normalize(target - arrow.transform().position());
    EXPECT_NEAR(glm::dot(arrow.transform().forward(), want), 1.0f, 1e-5f);
    const glm::quat held = arrow.transform().rotation();
    PointCollection::ArrowRotationTarget.reset();
    driver->step(3);
    EXPECT_EQ(arrow.transform().rotation(), held);
}

}  // namespace
}  // namespace jc::test
