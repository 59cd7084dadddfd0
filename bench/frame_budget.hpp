#pragma once
// Every benchmark reports its figure against the 60 fps frame budget.
#include <benchmark/benchmark.h>

namespace jc::bench {

inline constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// A counter holding the time of one of `perIteration` items of an iteration, divided by `unit`
// seconds (so unit 1e-6 gives microseconds, unit kFrameBudgetSeconds the share of a frame).
inline benchmark::Counter timePer(double perIteration, double unit) {
    return benchmark::Counter(perIteration * unit,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Adds "budget_ratio": the share of a 16.67 ms frame one iteration costs (0.006 = 0.6 %).
inline void reportBudget(benchmark::State& state, const char* name = "budget_ratio", double perIteration = 1.0) {
    state.counters[name] = timePer(perIteration, kFrameBudgetSeconds);
}

}  // namespace jc::bench
