#pragma once

#include <cstdint>
#include <string_view>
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
    // The menu's own loop, a slow waltz, 12 s, loops cleanly.
    static std::vector<int16_t> menuMusic();
    // The runners scraping as the cart brakes hard, 0.6 s.
    static std::vector<int16_t> brake();
    // A checkpoint passed: two bright bells, 0.9 s.
    static std::vector<int16_t> chime();
    // Coins paid: a run of small bells, 0.8 s.
    static std::vector<int16_t> coins();
    // The clock's tick in the last seconds: a short dry knock with a high click on it.
    static std::vector<int16_t> tick();
    // Time is up: two low notes falling, the second held.
    static std::vector<int16_t> timeUp();
    // The clip for a name of the game's sound list (game/state/sound_names.hpp); empty for the
    // engine hum, which is made live, and for a name the list does not hold.
    static std::vector<int16_t> byName(std::string_view name);
};

}  // namespace jc
