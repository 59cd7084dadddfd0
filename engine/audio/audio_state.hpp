#pragma once
// The audio model the frontend plays: the master volume (the game's sound switch), the music
// and effects volumes, and the
// one-shot clips asked for since the frontend last looked.
#include <string>
#include <vector>

namespace jc {

struct OneShot {
    std::string clip;
    float volume;
};

struct AudioState {
    float masterVolume = 1.0f;
    // The player's volumes for the music and for every other sound, under the master volume
    // (so the sound switch still silences both).
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    std::vector<OneShot> oneShots;  // the frontend drains this every frame
};

// Game-code access to the master volume.
struct AudioListener {
    static float volume();
    static void setVolume(float volume);
};

}  // namespace jc
