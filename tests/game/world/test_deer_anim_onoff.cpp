/*
 * Plays real levels to check how the static flag DeerAnimONOFF::WalkAnim switches a reindeer's
 * Animator between its idle and run bools. The driving tests answer the call panel first, then
 * hold a pedal until the flag rises or the gear reads reverse. Being static, the flag outlives a
 * change of level, so a cart in a later level starts out running.
 */
#include "support/level_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/world/deer_anim_onoff.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc::test {
namespace {

class DeerTest : public LevelFixture {
protected:
    Animator& deer(int cart, int d) {
        return *object("Carts/Cart" + std::to_string(cart) + "/Reindeer" + std::to_string(d)).getComponent<Animator>();
    }
    // An ASSERT that fails here leaves this helper but not the calling test, which then goes on
    // with the call unanswered.
    void answer() {
        ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/CallPanel"); }, 8.0));
        ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    }
};

TEST_F(DeerTest, IdleUntilTheFirstGearChangeThenEveryReindeerRunsInLaterLevelsToo) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}, {keys::kCartNo, 2}});
    EXPECT_FALSE(deer(2, 0).getBool("run"));
    EXPECT_TRUE(deer(2, 0).getBool("idle"));
    EXPECT_EQ(key(keys::kType), 1);
    answer();
    driver->pointerDown("Canvas/GamePlayPanel/Race");
    ASSERT_TRUE(driver->runUntil([&] { return DeerAnimONOFF::WalkAnim.value(); }, 1.0));
    // One more frame, so that reindeer updated before the flag rose in the last frame have taken
    // it up as well.
    driver->step();
    for (int d = 0; d < 2; ++d) {
        EXPECT_TRUE(deer(2, d).getBool("run"));
        EXPECT_FALSE(deer(2, d).getBool("idle"));
    }
    // A reindeer that starts after the flag went up runs from its first frame.
    startLevel({{keys::kLevelIndex, 3}, {keys::kCartNo, 4}});
    EXPECT_TRUE(deer(4, 1).getBool("run"));
    EXPECT_FALSE(deer(4, 1).getBool("idle"));
}

TEST_F(DeerTest, ShiftingIntoReverseRaisesTheFlagToo) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}, {keys::kCartNo, 6}});
    answer();
    driver->pointerDown("Canvas/GamePlayPanel/Brake");
    ASSERT_TRUE(driver->runUntil([&] { return VehicleController::player->gear() == -1; }, 2.0));
    EXPECT_TRUE(DeerAnimONOFF::WalkAnim);
}

TEST_F(DeerTest, AnimationIdleHidesTheDustForOneFrameOfRest) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}, {keys::kCartNo, 4}});
    DeerAnimONOFF::WalkAnim = true;
    driver->step();
    auto& legs = *object("Carts/Cart4/Reindeer0").getComponent<DeerAnimONOFF>();
    legs.animationidile();
    EXPECT_FALSE(deer(4, 0).getBool("run"));
    EXPECT_TRUE(deer(4, 0).getBool("idle"));
    EXPECT_FALSE(shown("Carts/Cart4/Reindeer0/Dust"));
    // WalkAnim is still up, so this update sets run again. The idle call therefore lasts one
    // frame, but the dust it hid stays hidden.
    driver->step();
    EXPECT_TRUE(deer(4, 0).getBool("run"));
    EXPECT_FALSE(shown("Carts/Cart4/Reindeer0/Dust"));
}

TEST_F(DeerTest, AnExistingTypeKeyIsKept) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 2}, {keys::kType, 7}});
    EXPECT_EQ(key(keys::kType), 7);
}

}  // namespace
}  // namespace jc::test
