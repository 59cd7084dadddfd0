#pragma once

#include "engine/engine.hpp"
#include "frontend/audio/audio_output.hpp"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace jc {

// Plays the engine's audio model each frame: the master volume, the one-shots asked for since
// the last frame, and every audio source that is playing (started when it starts, restarted
// when played again, stopped when it stops or goes away). A source of the clip sounds::kEngine
// ("engine") is the cart's motor: its pitch (1 at idle) drives the synthesised hum, pitch 3 sounding like 60 m/s.
class AudioPlayer {
public:
    explicit AudioPlayer(AudioOutput& output) : output_(output) {}
    void update(Engine& engine);
    // Silences everything (scene change, background).
    void stopAll();

private:
    struct Playing {
        std::shared_ptr<Life> life;
        SourceId channel = -1;
        int plays = 0;
        bool seen = false;
    };
    void visit(const GameObject& object, Engine& engine, bool& engineSound);
    void sound(AudioSource& source, Engine& engine, bool& engineSound);
    void unknownClip(const std::string& clip, Engine& engine);

    AudioOutput& output_;
    std::unordered_map<const AudioSource*, Playing> playing_;
    std::set<std::string> reported_;
};

}  // namespace jc
