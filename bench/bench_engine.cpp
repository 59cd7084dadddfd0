// The frame loop's own cost: a frame with 2,000 objects and 5,000 trivial components, and
// scheduling plus firing of timed calls.
#include "frame_budget.hpp"

#include "engine/driver/frame_driver.hpp"
#include "engine/engine.hpp"

namespace jc::bench {
namespace {

class Tick : public Behaviour {
    JC_COMPONENT_INLINE(Tick, JC_METHOD(Tick, Ping))
public:
    int n = 0;
    void Update() override { ++n; }
    void Ping() { ++n; }
};

void BM_FrameStep(benchmark::State& state) {
    Engine engine;
    engine.registerScene("Bench", [](Scene& s) {
        for (int i = 0; i < 2000; ++i) {
            auto& go = s.create("Object" + std::to_string(i));
            const int comps = i < 1000 ? 3 : 2;  // 3,000 + 2,000 = 5,000 components
            for (int c = 0; c < comps; ++c) go.addComponent<Tick>();
        }
    });
    engine.loadSceneNow("Bench");
    engine.step(1.0f / 60.0f);
    for (auto _ : state) engine.step(1.0f / 60.0f);
    reportBudget(state);
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_TimedCalls(benchmark::State& state) {
    Engine engine;
    engine.registerScene("Bench", [](Scene& s) {
        for (int i = 0; i < 100; ++i) s.create("T" + std::to_string(i)).addComponent<Tick>();
    });
    engine.loadSceneNow("Bench");
    std::vector<Tick*> ticks;
    for (auto& r : engine.activeScene()->roots()) ticks.push_back(r->getComponent<Tick>());
    constexpr int kCalls = 10000;
    for (auto _ : state) {
        // Schedule 10,000 calls spread over the next second, then run frames until all fired.
        for (int i = 0; i < kCalls; ++i)
            ticks[static_cast<size_t>(i % 100)]->invoke("Ping", static_cast<float>(i % 60) / 60.0f);
        for (int f = 0; f < 61; ++f) engine.step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
    state.counters["per_call_us"] = timePer(kCalls, 1e-6);
    reportBudget(state, "per_call_budget_ratio", kCalls);
}
BENCHMARK(BM_TimedCalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jc::bench
