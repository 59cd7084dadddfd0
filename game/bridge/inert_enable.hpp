#pragma once
// On panels whose opening may bring an interstitial: every opening counts, and from the
// bridge's startAdtime-th opening of any such panel on, each opening asks for an interstitial
// (which the bridge paces as usual).
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

namespace jc {

class InertEnable final : public Behaviour {
    JC_COMPONENT(InertEnable)
public:
    // Openings of every InertEnable panel in this run.
    static inline PerEngine<int> intime;

    bool isdelay = false;  // ask 0.01 s of game time after the opening instead of at once

    // Every activation: counts it, then runs iv now or (isdelay) by a timed call.
    void OnEnable() override;
    // Asks the bridge for an interstitial once enough panels have opened.
    void iv();
};

}  // namespace jc
