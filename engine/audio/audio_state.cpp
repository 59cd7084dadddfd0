/*
 * Gives access to the engine's audio state, with static volume calls going to the current engine.
 */
#include "engine/audio/audio_state.hpp"

#include "engine/core/engine.hpp"

#include <algorithm>

namespace jc {

AudioState& Engine::audio() { return extension<AudioState>(); }

float AudioListener::volume() { return Engine::current().audio().masterVolume; }
// Out-of-range values are clamped, so 1.5 is stored as 1.
void AudioListener::setVolume(float volume) { Engine::current().audio().masterVolume = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace jc
