/*
 * Supplies local time, either straight from the system or through the current engine's clock.
 */
#include "engine/core/clock.hpp"

#include "engine/core/engine.hpp"

#include <ctime>

namespace jc {

LocalTime SystemClock::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so 126 and 0 become 2026 and 1.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

LocalTime Clock::now() { return Engine::current().clock().now(); }

}  // namespace jc
