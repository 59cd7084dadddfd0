/*
 * Three repeating calls share one flip-and-step routine, each with its own cursor, so the cursors
 * never disturb one another.
 */
#include "game/world/light_panal.hpp"

namespace jc {

JC_METHODS(LightPanal, JC_METHOD(LightPanal, LightsActive), JC_METHOD(LightPanal, LightsDesActive),
           JC_METHOD(LightPanal, LightsActiveRapet))

void LightPanal::Start() {
    lightIndex = Index = repeat = 0;
    invokeRepeating("LightsActive", 0.1f, 0.1f);
    invokeRepeating("LightsDesActive", 0.5f, 0.1f);
    invokeRepeating("LightsActiveRapet", 0.9f, 0.1f);
}

// Flips rather than sets, so the pattern depends on how the lights start: in a long chase, a light
// that begins off goes on with the first cursor, off with the second 0.4 s later and on again with
// the third.
void LightPanal::flipAndAdvance(int& cursor) {
    GameObject& light = *LightsChili[cursor];
    light.setActive(!light.activeSelf());
    cursor = cursor >= LightsChili.size() - 1 ? 0 : cursor + 1;
}

void LightPanal::LightsActive() { flipAndAdvance(lightIndex); }
void LightPanal::LightsDesActive() { flipAndAdvance(Index); }
void LightPanal::LightsActiveRapet() { flipAndAdvance(repeat); }

}  // namespace jc
