/*
 * Forwards the static time accessors to the TimeState of the engine that is current at each call,
 * keeping no copy.
 */
#include "engine/core/time.hpp"

#include "engine/core/engine.hpp"

#include <algorithm>

namespace jc {

float Time::deltaTime() { return Engine::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
double Time::time() { return Engine::current().time().time; }
double Time::realtimeSinceStartup() { return Engine::current().time().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return Engine::current().time().fixedDeltaTime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
// Stores -1 as 0 and 0.5 unchanged; the frame's deltaTime is not recomputed here.
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return Engine::current().time().frameCount; }

}  // namespace jc
