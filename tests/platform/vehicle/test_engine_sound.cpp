/*
 * Plays a level through its phone call and checks that the engine's audio source follows the cart:
 * pitch 1 at a standstill, silence while the cart is frozen, then a pitch that rises with speed.
 */
#include "support/level_fixture.hpp"

#include "game/state/save_keys.hpp"
#include "game/state/sound_names.hpp"
#include "platform/vehicle/engine_sound.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace jc::test {
namespace {

using EngineSoundTest = LevelFixture;

TEST_F(EngineSoundTest, TheHumFollowsTheCartsSpeedAndStopsWithTheEngine) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}, {keys::kCartNo, 2}});
    auto& motor = *object("Carts/Cart2").getComponent<AudioSource>();
    ASSERT_EQ(motor.clip, sounds::kEngine);
    run(1);
    EXPECT_TRUE(motor.isPlaying());
    EXPECT_FLOAT_EQ(motor.pitch, 1.0f) << "idling at a standstill";
    // The phone rings and freezes the cart: its engine is off, and so is its sound.
    runUntilSinceLoad(6.1);
    ASSERT_TRUE(shown("Canvas/CallPanel"));
    EXPECT_FALSE(motor.isPlaying());
    ASSERT_TRUE(press("Canvas/CallPanel/Card/Answer"));
    driver->pointerDown("Canvas/GamePlayPanel/Race");
    run(1);
    const float early = motor.pitch;
    run(2);
    driver->pointerUp("Canvas/GamePlayPanel/Race");
    EXPECT_TRUE(motor.isPlaying());
    EXPECT_GT(early, 1.0f);
    EXPECT_GT(motor.pitch, early) << "the hum rises as the cart speeds up";
    // At a speed of kSpeedPerPitch the expected pitch is 2, twice the idling pitch. The tolerance
    // leaves room for a pitch set at a slightly different speed.
    EXPECT_NEAR(motor.pitch, 1.0f + VehicleController::player->currentSpeed() / EngineSound::kSpeedPerPitch, 0.05f);
}

}  // namespace
}  // namespace jc::test
