#pragma once

#include <atomic>
#include <cstdint>

namespace jc {

// The cart's engine: a low buzz whose pitch and loudness follow the speed. The game thread sets
// the speed; the audio thread renders, gliding toward it so changes never click.
class EngineHum {
public:
    // Speed in metres per second; the pitch rises up to 60 m/s.
    void setSpeed(float speed) { speed_.store(speed, std::memory_order_relaxed); }
    // A stopped engine fades out instead of cutting off.
    void setRunning(bool running) { running_.store(running, std::memory_order_relaxed); }
    // The source's volume, 0 to 1, over the loudness the speed gives.
    void setVolume(float volume) { volume_.store(volume, std::memory_order_relaxed); }
    // Fills `frames` stereo frames (interleaved, 16-bit) at `sampleRate`.
    void render(int16_t* out, int frames, int sampleRate);
    // The pitch and loudness the hum is gliding toward at a speed, for the tuning tests.
    static float pitchFor(float speed);
    static float loudnessFor(float speed);

private:
    std::atomic<float> speed_{0.0f};
    std::atomic<bool> running_{false};
    std::atomic<float> volume_{1.0f};
    double phase_ = 0.0;
    double wobble_ = 0.0;
    float frequency_ = 0.0f;
    float gain_ = 0.0f;
};

}  // namespace jc
