/*
 * Synthesises the hum sample by sample from the settings the game thread leaves in atomics, read
 * once per render call. Pitch, gain and both phases carry over between calls, so consecutive
 * buffers join without a jump.
 */
#include "frontend/audio/engine_hum.hpp"

#include <algorithm>
#include <cmath>

namespace jc {

// 42 Hz at a standstill, 108 at 30 m/s, 174 from 60 up; the sign of the speed does not matter.
float EngineHum::pitchFor(float speed) { return 42.0f + std::clamp(std::abs(speed), 0.0f, 60.0f) * 2.2f; }

float EngineHum::loudnessFor(float speed) { return 0.22f + 0.28f * std::clamp(std::abs(speed) / 30.0f, 0.0f, 1.0f); }

void EngineHum::render(int16_t* out, int frames, int sampleRate) {
    const float speed = speed_.load(std::memory_order_relaxed);
    const bool running = running_.load(std::memory_order_relaxed);
    const float targetFrequency = pitchFor(speed);
    const float targetGain = running ? loudnessFor(speed) * volume_.load(std::memory_order_relaxed) : 0.0f;
    // The pitch is 0 only before the first buffer; starting at the target avoids a sweep up from
    // nothing.
    if (frequency_ <= 0.0f) frequency_ = targetFrequency;
    // About 80 ms to settle: quick enough to follow the throttle, slow enough not to zip.
    const float glide = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(sampleRate)));
    const double tau = 6.283185307179586;
    for (int i = 0; i < frames; ++i) {
        frequency_ += (targetFrequency - frequency_) * glide;
        gain_ += (targetGain - gain_) * glide;
        phase_ += static_cast<double>(frequency_) / sampleRate;
        wobble_ += 7.0 / sampleRate;
        if (phase_ >= 1.0) phase_ -= 1.0;
        if (wobble_ >= 1.0) wobble_ -= 1.0;
        const double p = phase_ * tau;
        const double rumble = 1.0 + 0.15 * std::sin(wobble_ * tau);
        // The four weights add up to 1.92, so dividing by 1.9 keeps the wave close to -1 to 1.
        const double wave =
            (std::sin(p) + 0.5 * std::sin(2.0 * p) + 0.3 * std::sin(3.0 * p) + 0.12 * std::sin(5.0 * p)) / 1.9;
        const double s = wave * rumble * gain_ * 0.8;
        const auto sample = static_cast<int16_t>(std::clamp(s, -1.0, 1.0) * 32767.0);
        out[2 * static_cast<ptrdiff_t>(i)] = sample;
        out[2 * static_cast<ptrdiff_t>(i) + 1] = sample;
    }
}

}  // namespace jc
