/*
 * Checks the guiding arrows in real level scenes: which set is shown for a mode and stored level,
 * where its arrows point, and how they shrink near the camera. The direction comes from a shared
 * static target, the current checkpoint, which the arrows read as frames run. The tests that look
 * at a single arrow switch on its route and set themselves.
 */
#include "support/level_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/world/santa_position.hpp"

#include "game/world/arrow_direction.hpp"
#include "game/world/arrow_rotation.hpp"
#include "game/world/point_collection.hpp"

namespace jc::test {
namespace {

using ArrowDirectionTest = LevelFixture;

TEST_F(ArrowDirectionTest, Mode1ShowsTheArrowSetOfTheStoredLevel) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 6}});
    ArrowDirection::Instance->ArrowOn();
    EXPECT_TRUE(shown("ArrowSet6"));
    EXPECT_FALSE(shown("ArrowSet1"));
}

TEST_F(ArrowDirectionTest, Mode2ShowsItsOwnLevelsSetAlongItsOwnRoute) {
    for (int n : {1, 7, 20}) {
        SCOPED_TRACE(n);
        // Mode 1's level is stored as 0 beside mode 2's n, so a set picked by the wrong key would
        // not be the one expected.
        startLevel({{keys::kMode, 2}, {keys::kLevelIndex, 0}, {keys::kLevelIndex2, n}});
        level().RecieveCall2();
        const std::string set = "ArrowSet2_" + std::to_string(n);
        EXPECT_TRUE(shown(set));
        EXPECT_FALSE(shown("ArrowSet1"));
        EXPECT_TRUE(shown("Route2_" + std::to_string(n)));
        EXPECT_TRUE(shown("RouteSign2_" + std::to_string(n)));
        // The first arrow stands just ahead of where the drive starts.
        const auto start = *SantaPosition::startPoint(2, n);
        const glm::vec3 arrow = object(set + "/Arrow0").transform().position();
        // Measured on the ground plane only; the arrow's height does not count.
        EXPECT_LT(glm::distance(glm::vec2(arrow.x, arrow.z), glm::vec2(start.x, start.z)), 15.0f);
        EXPECT_EQ(scriptErrors(), 0);
    }
}

TEST_F(ArrowDirectionTest, Mode2FallsBackToSetOneInASceneWithoutMode2Sets) {
    startLevel({{keys::kMode, 2}, {keys::kLevelIndex2, 7}});
    // Emptied after the level has started, since the instance belongs to the running scene. With
    // level 7 stored, set 1 must still be the one shown.
    ArrowDirection::Instance->Arrows2 = {};
    ArrowDirection::Instance->ArrowOn2();
    EXPECT_TRUE(shown("ArrowSet1"));
    EXPECT_FALSE(shown("ArrowSet2_7"));
}

TEST_F(ArrowDirectionTest, ArrowsFaceTheCurrentCheckpointAndFreezeWhenNoneIsLeft) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}});
    object("Route1_3").setActive(true);
    object("ArrowSet3").setActive(true);
    // One frame lets the scripts of the newly shown objects run, so that the target and the
    // arrow's rotation below are up to date.
    driver->step();
    GameObject& arrow = object("ArrowSet3/Arrow0");
    const glm::vec3 target = PointCollection::ArrowRotationTarget->transform().position();
    const glm::vec3 want = glm::normalize(target - arrow.transform().position());
    // Both vectors have unit length, so a dot product of 1 means the arrow points straight at the
    // target, height included.
    EXPECT_NEAR(glm::dot(arrow.transform().forward(), want), 1.0f, 1e-5f);
    const glm::quat held = arrow.transform().rotation();
    PointCollection::ArrowRotationTarget.reset();
    driver->step(3);
    // Compared exactly: without a target the rotation is left untouched for all three frames.
    EXPECT_EQ(arrow.transform().rotation(), held);
}

// The chase camera passing under an arrow (as the cart drives through its arch) sees it shrink
// away and go, rather than fill the screen; further off it is at full size.
TEST_F(ArrowDirectionTest, AnArrowShrinksAwayAsTheCameraComesNear) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 3}});
    object("Route1_3").setActive(true);
    object("ArrowSet3").setActive(true);
    driver->step();
    GameObject& arrow = object("ArrowSet3/Arrow0");
    GameObject* camera = GameObject::findWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    // Taken once before the loop, so each case measures from the same point.
    const glm::vec3 at = arrow.transform().position();
    struct Case {
        float away;
        float share;
        bool drawn;
    };
    // Full size holds at 18 and at 40, half is left at 12, and from 5 inwards the scale is 0 and
    // the renderer is off as well.
    for (const Case c :
         {Case{40, 1, true}, Case{18, 1, true}, Case{12, 0.5f, true}, Case{5, 0, false}, Case{0.5f, 0, false}}) {
        SCOPED_TRACE(c.away);
        camera->transform().setPosition(at + glm::vec3(0, 0, -c.away));
        // Called directly instead of stepping a frame, so no other script can move the camera
        // between placing it and reading the scale.
        arrow.getComponent<ArrowRotation>()->Update();
        EXPECT_NEAR(arrow.transform().localScale.get().x, c.share, 1e-4f);
        EXPECT_EQ(arrow.getComponent<MeshRenderer>()->enabled(), c.drawn);
    }
}

}  // namespace
}  // namespace jc::test
