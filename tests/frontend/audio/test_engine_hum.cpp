/*
 * Renders the engine hum straight into 16-bit buffers and judges it by numbers: root mean square
 * for loudness, zero crossings for pitch. Samples come two per frame, and the checks read the
 * first of each pair. Rendering moves the hum's state forward, so the order of setRunning,
 * setSpeed and listen matters.
 */
#include "frontend/audio/engine_hum.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace jc {
namespace {

constexpr int kRate = 44100;

struct Heard {
    double rms;
    double crossingsPerSecond;
};

// Renders a second to let the hum settle, then measures the next half second.
Heard listen(EngineHum& hum) {
    std::vector<int16_t> buffer(2 * kRate);
    hum.render(buffer.data(), kRate, kRate);
    buffer.assign(kRate, 0);
    hum.render(buffer.data(), kRate / 2, kRate);
    double sum = 0.0;
    int crossings = 0;
    for (int i = 0; i < kRate / 2; ++i) {
        const double s = buffer[static_cast<size_t>(2 * i)];
        sum += s * s;
        // Zero counts as positive, so pure silence gives no crossings.
        if (i > 0 && (buffer[static_cast<size_t>(2 * i - 2)] < 0) != (s < 0)) ++crossings;
    }
    // The window is half a second, so 100 crossings in it become 200 per second.
    return Heard{std::sqrt(sum / (kRate / 2)), crossings * 2.0};
}

TEST(EngineHum, PitchAndLoudnessRiseWithSpeed) {
    EngineHum slow, fast;
    slow.setRunning(true);
    fast.setRunning(true);
    slow.setSpeed(2.0f);
    fast.setSpeed(40.0f);
    const Heard a = listen(slow);
    const Heard b = listen(fast);
    EXPECT_GT(b.crossingsPerSecond, a.crossingsPerSecond * 1.5);
    EXPECT_GT(b.rms, a.rms * 1.3);
    EXPECT_GT(EngineHum::pitchFor(40.0f), EngineHum::pitchFor(2.0f));
    EXPECT_EQ(EngineHum::pitchFor(200.0f), EngineHum::pitchFor(60.0f));
}

TEST(EngineHum, StoppedEngineFadesToSilence) {
    EngineHum hum;
    hum.setRunning(true);
    hum.setSpeed(10.0f);
    EXPECT_GT(listen(hum).rms, 1000.0);
    hum.setRunning(false);
    EXPECT_LT(listen(hum).rms, 10.0);
}

// The speed may jump from one frame to the next; the waveform must not.
TEST(EngineHum, SpeedJumpGlidesWithoutAClick) {
    EngineHum hum;
    hum.setRunning(true);
    hum.setSpeed(0.0f);
    std::vector<int16_t> buffer(2 * kRate);
    hum.render(buffer.data(), kRate, kRate);
    hum.setSpeed(60.0f);
    std::vector<int16_t> after(2 * 4410);
    hum.render(after.data(), 4410, kRate);
    // Begins with the step across the two buffers: size() - 2 is the first sample of the last
    // frame before the jump.
    int worstStep = std::abs(after[0] - buffer[buffer.size() - 2]);
    for (size_t i = 2; i < after.size(); i += 2) worstStep = std::max(worstStep, std::abs(after[i] - after[i - 2]));
    EXPECT_LT(worstStep, 2500);
}

}  // namespace
}  // namespace jc
