#include "game/level/level_support.hpp"

#include <limits>

namespace jc::level {

int addClamped(int value, long long delta) {
    const long long sum = static_cast<long long>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace jc::level
