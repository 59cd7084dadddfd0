/*
 * Brings the output in line with the engine's audio state once a frame. Fresh clips and the master
 * volume go in first, then the one-shots are played, then the active objects of both scenes are
 * walked and their playing sources matched against playing_, the table of what was started. The
 * walk marks the entries it meets, and those left unmarked are stopped at the end.
 */
#include "frontend/audio/audio_player.hpp"

#include "game/state/sound_names.hpp"

#include <algorithm>

namespace jc {
namespace {

// A sound's volume under the player's music or effects volume.
float mixed(const AudioState& state, const std::string& clip, float volume) {
    // Only the asked volume is clamped: 1.4 counts as 1, and 0.5 under a music volume of 0.6 gives
    // 0.3.
    return std::clamp(volume, 0.0f, 1.0f) * (sounds::isMusic(clip) ? state.musicVolume : state.effectsVolume);
}

}  // namespace

void AudioPlayer::unknownClip(const std::string& clip, Engine& engine) {
    // A source with an unknown clip comes through here every frame; insert succeeds only for a new
    // name, so each is logged once.
    if (reported_.insert(clip).second) engine.log().write(LogLevel::Warning, "no sound named '" + clip + "'");
}

void AudioPlayer::update(Engine& engine) {
    AudioState& state = engine.audio();
    output_.update();
    output_.setMasterVolume(state.masterVolume);
    for (const OneShot& shot : state.oneShots) {
        if (output_.silent()) break;
        // A click in the first frames, before its clip is made, goes unheard.
        if (output_.hasClip(shot.clip))
            output_.playOneShot(shot.clip, mixed(state, shot.clip, shot.volume));
        else if (!output_.coming(shot.clip))
            unknownClip(shot.clip, engine);
    }
    state.oneShots.clear();

    for (auto& [source, p] : playing_) p.seen = false;
    bool engineSound = false;
    for (Scene* scene : {engine.activeScene(), &engine.persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots())
            if (root->activeInHierarchy()) visit(*root, engine, engineSound);
    }
    // The hum has no entry in playing_, so the sweep below cannot stop it.
    if (!engineSound) output_.setEngine(false, 0.0f);
    // Sources that were not seen playing this frame stop; their objects may be gone already.
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (!it->second.seen) {
            output_.stop(it->second.channel);
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioPlayer::visit(const GameObject& object, Engine& engine, bool& engineSound) {
    for (AudioSource* source : object.getComponents<AudioSource>())
        if (source->isPlaying()) sound(*source, engine, engineSound);
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) visit(*child, engine, engineSound);
}

void AudioPlayer::sound(AudioSource& source, Engine& engine, bool& engineSound) {
    if (source.clip == sounds::kEngine) {
        engineSound = true;
        // Pitch 1 or less gives 0 m/s, pitch 1.5 gives 15.
        output_.setEngine(true, std::max(0.0f, source.pitch - 1.0f) * 30.0f,
                          mixed(engine.audio(), source.clip, source.volume));
        return;
    }
    if (output_.silent()) return;
    if (!output_.hasClip(source.clip)) {
        // Not made yet: the source starts in the frame its clip is ready.
        if (!output_.coming(source.clip)) unknownClip(source.clip, engine);
        return;
    }
    auto found = playing_.find(&source);
    // A new source can land at a destroyed one's address. The entry's shared pointer keeps the old
    // life allocated, so a differing life means another source.
    if (found != playing_.end() && found->second.life != source.life()) {
        output_.stop(found->second.channel);
        playing_.erase(found);
        found = playing_.end();
    }
    const float volume = mixed(engine.audio(), source.clip, source.volume);
    if (found == playing_.end()) {
        // The entry stays while the source counts as playing, even if play gave -1, so a failed
        // start is not tried again each frame.
        Playing p{source.life(), output_.play(source.clip, source.loop, volume), source.playCount(), true};
        playing_.emplace(&source, p);
        return;
    }
    Playing& p = found->second;
    p.seen = true;
    // Play called again: start over, as a sound source does.
    if (p.plays != source.playCount()) {
        output_.stop(p.channel);
        p.channel = output_.play(source.clip, source.loop, volume);
        p.plays = source.playCount();
        return;
    }
    output_.setVolume(p.channel, volume);
}

void AudioPlayer::stopAll() {
    for (auto& [source, p] : playing_) output_.stop(p.channel);
    playing_.clear();
    // One-shots have no entry in playing_, so this call is what ends them.
    output_.stopAll();
}

}  // namespace jc
