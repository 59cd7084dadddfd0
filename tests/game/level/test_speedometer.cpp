// The speedometer under the clock follows the player's cart, in the build's language.
#include "game/level/speedometer.hpp"

#include "game/state/save_keys.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "support/level_fixture.hpp"

#include <limits>

namespace jc::test {
namespace {

using SpeedometerTest = LevelFixture;

TEST_F(SpeedometerTest, ShowsTheCartsSpeedInKilometresAnHour) {
    startLevel({{keys::kMode, 1}, {keys::kLevelIndex, 1}});
    beginDrive();
    // Looks the label up anew at each call, so it gives the text of the current frame.
    const auto shownText = [&] { return driver->component<Text>("Canvas/GamePlayPanel/Speed/Kmh").text; };
    EXPECT_TRUE(shown("Canvas/GamePlayPanel/Speed"));
    EXPECT_EQ(shownText(), "0 公里/小时");  // the fixture plays the domestic build
    driver->pointerDown("Canvas/GamePlayPanel/Race");
    run(2.0);
    const float speed = VehicleController::player->forwardSpeed();
    // 3 units a second are 10.8 km/h, so the label cannot pass below by still reading zero.
    ASSERT_GT(speed, 3.0f);
    driver->step();
    // The speed is read again after the step, so the label is compared with the cart's speed in
    // that same frame, not with the one before it.
    const int kmh = Speedometer::kmh(VehicleController::player->forwardSpeed());
    EXPECT_EQ(shownText(), std::to_string(kmh) + " 公里/小时");
    driver->pointerUp("Canvas/GamePlayPanel/Race");
}

TEST(Speedometer, ReadsEitherWayInWholeKilometresAnHour) {
    struct Case {
        float unitsPerSecond;
        int kmh;
    };
    // One unit a second is 3.6 km/h: 22 gives 79.2 and reads 79, 0.1 gives 0.36 and reads 0.
    // Reversing at -5 reads 18 without a sign, and a speed that is no number reads 0.
    for (const Case c : {Case{0.0f, 0}, Case{10.0f, 36}, Case{-5.0f, 18}, Case{22.0f, 79}, Case{0.1f, 0},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(c.unitsPerSecond);
        EXPECT_EQ(Speedometer::kmh(c.unitsPerSecond), c.kmh);
    }
}

}  // namespace
}  // namespace jc::test
