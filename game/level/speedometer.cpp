/*
 * Each Update converts the player's cart's signed forward speed to km/h, or takes 0 when there is
 * no cart.
 */
#include "game/level/speedometer.hpp"

#include "game/i18n/game_texts.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

#include <cmath>
#include <string>

namespace jc {

JC_NO_METHODS(Speedometer)

int Speedometer::kmh(float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond)) return 0;
    // Reversing at 5 units per second reads 18, as the sign is dropped.
    return static_cast<int>(std::lround(std::fabs(unitsPerSecond) * 3.6f));
}

void Speedometer::Update() {
    const VehicleController* cart = VehicleController::player.get();
    const int now = cart ? kmh(cart->forwardSpeed()) : 0;
    if (now == shown_ || !Label) return;
    shown_ = now;
    Label->text = GameTexts::shown("{} km/h", std::to_string(now));
}

}  // namespace jc
