#pragma once
// Small helpers of level play: components a level object must carry, coin sums and the
// reward of a completed level.
#include "engine/engine.hpp"

#include <string>

namespace jc::level {

// The component of type T on the object `go` refers to; a ScriptError naming `what` when the
// object is gone or carries none.
template <class T>
T& componentOn(const Ref<GameObject>& go, const char* what) {
    if (T* c = go->getComponent<T>()) return *c;
    throw ScriptError(std::string(what) + " '" + go->name + "' lacks a component it needs");
}

// `value + delta` kept within 32 bits: a balance edited by hand to near the limit stays at the
// limit instead of wrapping round to a negative number.
int addClamped(int value, long long delta);

// Stores the reward of the level numbered `played` (position, in the classic flow): "LevelReward"
// = 400 plus 50 for each even and 100 for each odd i in 0..played, "TimeReward" = 170 plus 30
// for each i.
void storeLevelRewards(int played);
// Shows the stored rewards on the complete panel's labels (their sum on the total) and pays
// both into "TotalSP".
void payLevelRewards(Text& levelReward, Text& timeReward, Text& totalReward);
// Writes the time left on the level clock carried by `timerScript`, as its display shows it, to
// `label` (a card's time-left line). Nothing when either is missing.
void showTimeLeft(Text* label, const Ref<GameObject>& timerScript);

}  // namespace jc::level
