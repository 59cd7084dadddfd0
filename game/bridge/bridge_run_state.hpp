#pragma once
// The bridge components' counters that last one run of the app (InertEnable's panel openings,
// guoneishow's one-time cover, Demo's shared game-centre action). The run's bridge resets them
// when it comes up, so each run (and each test's engine) starts from the values the app starts
// with.
namespace jc {

void resetBridgeRunState();

}  // namespace jc
