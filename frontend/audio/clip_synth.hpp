#pragma once

#include <cstdint>
#include <vector>

namespace jc {

// The game's sounds, synthesised at start so no audio files ship: interleaved stereo 16-bit
// samples at kSampleRate.
class ClipSynth {
public:
    static constexpr int kSampleRate = 44100;
    // The sleigh-bell tune played when the child is reached (about 8 s).
    static std::vector<int16_t> jingle();
    // An old phone's ringing: two trills and a pause, 3 s, loops cleanly.
    static std::vector<int16_t> phoneRing();
    // A gentle festive loop for menus and driving, 16 s, loops cleanly.
    static std::vector<int16_t> backgroundMusic();
    // A short tick for buttons.
    static std::vector<int16_t> click();
};

}  // namespace jc
