/*
 * Stops and starts the player's cart through VehicleController::player and adds integers without
 * wrapping.
 */
#include "game/level/level_services.hpp"

#include "platform/vehicle/vehicle_controller.hpp"

namespace jc::level {

void stopPlayerCart() { VehicleController::player->KillEngine(); }

void startPlayerCart() { VehicleController::player->StartEngine(true); }


} // namespace jc::level

#include <limits>

namespace jc::level {

int addClamped(int value, long long delta) {
    // Summed in 64 bits so the limits can be tested: 2147483600 + 100 returns 2147483647.
    const long long sum = static_cast<long long>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

} // namespace jc::level
