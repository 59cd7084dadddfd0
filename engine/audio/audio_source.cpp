/*
 * Queues one-shots with their volume fixed at the call, so later changes to the source don't reach
 * them.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_state.hpp"
#include "engine/core/engine.hpp"

namespace jc {

JC_NO_METHODS(AudioSource)

void AudioSource::playOneShot(const std::string& oneShot, float scale) {
    engine().audio().oneShots.push_back({oneShot, volume * scale});
}

}  // namespace jc
