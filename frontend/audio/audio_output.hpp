#pragma once

#include "frontend/audio/engine_hum.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace jc {

// A started sound: its mixer channel and which use of that channel it was, so an old id never
// stops a newer sound the mixer put on the same channel; -1 for none.
using SourceId = int;

// Sound output through SDL_mixer with the game's generated clips (every name of the game's
// sound list, game/state/sound_names.hpp) and the engine hum. When no audio device opens, every call does nothing and
// the game plays on silent; that is said once on the log.
//
// The clips are made after the device opens, on a thread of their own (in the browser, which
// has no threads here, one clip a frame), so the first frame does not wait for the music: a
// clip can be played from the frame after it is made; until then it is `coming`.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the device and starts making the clips; false (silent) when there is no device.
    bool open();
    // Once a frame, on the game's thread: takes in the clips made since the last call.
    void update();
    // Waits until every clip is made and taken in.
    void finishClips();
    // A clip of the game's sound list that is still being made.
    bool coming(std::string_view name) const;
    bool silent() const { return !open_; }
    // Adds or replaces a clip (interleaved stereo 16-bit at 44.1 kHz).
    void addClip(const std::string& name, std::vector<int16_t> samples);
    bool hasClip(const std::string& name) const;
    // Master volume 0..1 over everything.
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }
    // Plays a clip once at a volume 0..1, on any free channel.
    void playOneShot(const std::string& name, float volume = 1.0f);
    // Starts a clip as a source (looping or not); -1 when it cannot play.
    SourceId play(const std::string& name, bool loop, float volume = 1.0f);
    void stop(SourceId source);
    void setVolume(SourceId source, float volume);
    bool isPlaying(SourceId source) const;
    // Stops every source and one-shot, as when a scene goes away.
    void stopAll();
    // The engine hum: running or not, and the cart's speed in m/s.
    void setEngine(bool running, float speed, float volume = 1.0f);

private:
    struct Clip {
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct MadeClip {
        std::string name;
        std::vector<int16_t> samples;
    };
    static void renderHum(int channel, void* stream, int length, void* self);
    // Makes the clips still to make, in order, handing each to made_; stops early on stopMaking_.
    void makeClips();
    // Adds the clips in made_.
    void takeMade();
    // The channel of an id that still owns it, or -1.
    int channelOf(SourceId source) const;
    bool open_ = false;
    float master_ = 1.0f;
    std::unordered_map<std::string, Clip> clips_;
    std::vector<int16_t> humCarrier_;
    Mix_Chunk* humChunk_ = nullptr;
    EngineHum hum_;
    std::vector<int> uses_;
    // Names of the clips not yet taken in, the menu's first.
    std::vector<std::string> toMake_;
    mutable std::mutex madeLock_;
    std::vector<MadeClip> made_;  // made, waiting for update(); under madeLock_
    std::atomic<bool> stopMaking_{false};
    std::thread maker_;
};

}  // namespace jc
