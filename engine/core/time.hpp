#pragma once
// Frame time. The frame driver's caller gives the real duration of each frame, so tests step
// exact frame times; scaled values follow timeScale.
#include <cstdint>

namespace jc {

// Delays are floats and the clocks doubles; a call or wait due within this much of now counts
// as due, so 0.3 s after three frames of 0.1 s is on time rather than a frame late.
inline constexpr double kDueTolerance = 1e-5;

struct TimeState {
    float deltaTime = 0;              // scaled
    float unscaledDeltaTime = 0;      // real
    double time = 0;                  // scaled, since start
    double realtimeSinceStartup = 0;  // real, since start
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    std::uint64_t frameCount = 0;
    // A frame never runs more physics steps than fit in this much scaled time, so one long
    // frame (a debugger stop, a resume) does not spiral.
    float maximumPhysicsTime = 0.25f;
};

// Game-code access to the running engine's time.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
};

}  // namespace jc
