/*
 * Works out, stores, shows and pays a level's rewards. The store carries both amounts between the
 * steps, so storeLevelRewards has to run before payLevelRewards reads them back.
 */
#include "game/level/level_support.hpp"

#include "game/level/game_time.hpp"
#include "game/state/save_keys.hpp"

#include <limits>

namespace jc::level {

int addClamped(int value, long long delta) {
    const long long sum = static_cast<long long>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void storeLevelRewards(int played) {
    Store& store = Engine::current().store();
    // Counts i from 0 to played, so played 2 gives 3 steps, 2 even and 1 odd: 400 + 100 + 100 =
    // 600, and 170 + 90 = 260 for time. A negative number leaves the bases.
    const long long steps = played >= 0 ? static_cast<long long>(played) + 1 : 0;
    const long long evens = (steps + 1) / 2, odds = steps / 2;
    store.setInt(keys::kLevelReward, addClamped(400, 50 * evens + 100 * odds));
    store.setInt(keys::kTimeReward, addClamped(170, 30 * steps));
}

void payLevelRewards(Text& levelReward, Text& timeReward, Text& totalReward) {
    Store& store = Engine::current().store();
    const int level = store.getInt(keys::kLevelReward);
    const int time = store.getInt(keys::kTimeReward);
    levelReward.text = std::to_string(level);
    timeReward.text = std::to_string(time);
    totalReward.text = std::to_string(static_cast<long long>(level) + time);
    // The stored rewards are not cleared here, so each call pays them again.
    store.setInt(keys::kTotalSP, addClamped(store.getInt(keys::kTotalSP), static_cast<long long>(time) + level));
}

void showTimeLeft(Text* label, const Ref<GameObject>& timerScript) {
    const GameTime* clock = timerScript ? timerScript->getComponent<GameTime>() : nullptr;
    if (label && clock) label->text = clock->shownTime();
}

}  // namespace jc::level
