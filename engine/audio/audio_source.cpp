#include "engine/audio/audio_source.hpp"
#include "engine/animation/animator.hpp"

#include "engine/core/engine.hpp"

namespace jc {

JC_NO_METHODS(AudioSource)
JC_NO_METHODS(Animator)

void AudioSource::playOneShot(const std::string& oneShot, float scale) {
    engine().audio().oneShots.push_back({oneShot, volume * scale});
}

}  // namespace jc
