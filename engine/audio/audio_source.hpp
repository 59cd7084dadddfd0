#pragma once
// A sound source: a clip by name, looping or not. The frontend plays what is playing, at the
// source's volume times the master volume.
#include "engine/core/component.hpp"

#include <string>

namespace jc {

class AudioSource final : public Behaviour {
    JC_COMPONENT(AudioSource)
public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = true;
    float volume = 1.0f;
    float pitch = 1.0f;

    void play() {
        playing_ = true;
        ++plays_;
    }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
    int playCount() const { return plays_; }
    // A clip played once over whatever plays.
    void playOneShot(const std::string& oneShot, float scale = 1.0f);

    void OnEnable() override {
        if (playOnAwake) play();
    }
    void OnDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace jc
