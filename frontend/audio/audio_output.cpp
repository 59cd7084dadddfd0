/*
 * Plays synthesized clips and a live engine hum through SDL_mixer. open() starts the device and
 * queues the clip names; the samples are made on a worker thread, or one per update() under
 * Emscripten, and takeMade() turns them into playable chunks. Until update() or finishClips() has
 * taken a clip in, play() returns -1 for it. made_ is shared with the worker under madeLock_,
 * while toMake_ stays with the calling thread. The hum bypasses the clips: an effect callback
 * draws it on its own channel.
 */
#include "frontend/audio/audio_output.hpp"

#include "frontend/audio/clip_synth.hpp"
#include "game/state/sound_names.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace jc {
namespace {

// Channel 0 is kept for the engine hum so clips never take it.
constexpr int kHumChannel = 0;
constexpr int kChannels = 16;

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    // The worker looks at this flag only between clips, so the join may wait for the one in
    // progress. It must end before the members it writes to are destroyed.
    stopMaking_ = true;
    if (maker_.joinable()) maker_.join();
    if (!open_) return;
    // Playback stops before the chunks are freed, and they are freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_UnregisterAllEffects(kHumChannel);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
    if (humChunk_) Mix_FreeChunk(humChunk_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound (%s); playing silent\n", SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts to the device, so clips stay in one format.
    if (Mix_OpenAudioDevice(ClipSynth::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "audio: no sound (%s); playing silent\n", Mix_GetError());
        // Undoes the successful init above, since SDL counts subsystem starts; open_ stays false,
        // so a later call can try again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    uses_.assign(kChannels, 0);
    Mix_ReserveChannels(1);
    // The menu's clips first: the menu opens a second after the start.
    for (const std::string_view first : {sounds::kClick, sounds::kMenuMusic, sounds::kCoins})
        toMake_.emplace_back(first);
    // The search keeps the names queued above from being made twice.
    for (const std::string_view name : sounds::kAll)
        if (name != sounds::kEngine && std::find(toMake_.begin(), toMake_.end(), name) == toMake_.end())
            toMake_.emplace_back(name);
#if !defined(__EMSCRIPTEN__)
    // The thread works on its own copy of the names, because takeMade() shrinks toMake_ meanwhile.
    // Synthesis runs outside the lock, which is held only to append the result.
    maker_ = std::thread([this, names = toMake_] {
        for (const std::string& name : names) {
            if (stopMaking_) return;
            MadeClip clip{name, ClipSynth::byName(name)};
            const std::lock_guard<std::mutex> hold(madeLock_);
            made_.push_back(std::move(clip));
        }
    });
#endif
    // The hum is drawn by an effect on its channel over a silent looping carrier.
    humCarrier_.assign(2048, 0);
    // Mix_QuickLoad_RAW keeps a pointer to the samples instead of copying them, so the carrier is
    // a member that must outlive the chunk and not be resized while it plays.
    humChunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(humCarrier_.data()),
                                  static_cast<Uint32>(humCarrier_.size() * sizeof(int16_t)));
    if (humChunk_) {
        Mix_RegisterEffect(kHumChannel, &AudioOutput::renderHum, nullptr, this);
        Mix_PlayChannel(kHumChannel, humChunk_, -1);
    }
    // Applies a volume that was set while the device was still closed, when setMasterVolume()
    // could only store it.
    setMasterVolume(master_);
    return true;
}

void AudioOutput::update() {
    if (!open_ || toMake_.empty()) return;
#if defined(__EMSCRIPTEN__)
    // One clip per call spreads the synthesis over many updates instead of stalling a single one.
    made_.push_back(MadeClip{toMake_.front(), ClipSynth::byName(toMake_.front())});
#endif
    takeMade();
}

void AudioOutput::finishClips() {
    if (!open_) return;
#if defined(__EMSCRIPTEN__)
    for (const std::string& name : toMake_) made_.push_back(MadeClip{name, ClipSynth::byName(name)});
#else
    if (maker_.joinable()) maker_.join();
#endif
    takeMade();
}

void AudioOutput::takeMade() {
    std::vector<MadeClip> made;
    {
        const std::lock_guard<std::mutex> hold(madeLock_);
        // Swapping the list out keeps the lock short: the mixer calls in addClip() then run
        // without holding up the worker.
        made.swap(made_);
    }
    for (MadeClip& clip : made) {
        toMake_.erase(std::remove(toMake_.begin(), toMake_.end(), clip.name), toMake_.end());
        addClip(clip.name, std::move(clip.samples));
    }
}

bool AudioOutput::coming(std::string_view name) const {
    return std::find(toMake_.begin(), toMake_.end(), name) != toMake_.end();
}

void AudioOutput::renderHum(int, void* stream, int length, void* self) {
    auto* output = static_cast<AudioOutput*>(self);
    // The length is in bytes and a stereo 16-bit frame takes 4, so 4096 bytes are 1024 frames. The
    // mixer calls this from its audio callback, so hum_ can be read here while setEngine() changes
    // it.
    output->hum_.render(static_cast<int16_t*>(stream), length / 4, ClipSynth::kSampleRate);
}

void AudioOutput::addClip(const std::string& name, std::vector<int16_t> samples) {
    if (!open_) return;
    Clip& clip = clips_[name];
    if (clip.chunk) {
        // A chunk still sounding reads the old samples; stop it before they go.
        for (int c = 0; c < kChannels; ++c)
            if (Mix_GetChunk(c) == clip.chunk) Mix_HaltChannel(c);
        Mix_FreeChunk(clip.chunk);
        clip.chunk = nullptr;
    }
    clip.samples = std::move(samples);
    // Empty samples leave an entry without a chunk, which hasClip() and play() treat as missing.
    if (clip.samples.empty()) return;
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                   static_cast<Uint32>(clip.samples.size() * sizeof(int16_t)));
}

bool AudioOutput::hasClip(const std::string& name) const {
    auto found = clips_.find(name);
    return found != clips_.end() && found->second.chunk;
}

void AudioOutput::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_MasterVolume(mixerVolume(master_));
}

void AudioOutput::playOneShot(const std::string& name, float volume) { play(name, false, volume); }

SourceId AudioOutput::play(const std::string& name, bool loop, float volume) {
    if (!open_) return -1;
    auto found = clips_.find(name);
    if (found == clips_.end() || !found->second.chunk) return -1;
    const int channel = Mix_PlayChannel(-1, found->second.chunk, loop ? -1 : 0);
    if (channel <= kHumChannel || channel >= kChannels) return -1;
    Mix_Volume(channel, mixerVolume(volume));
    // The id joins the channel with a count of its uses, so it goes stale once the channel is
    // taken again. The second use of channel 3 gives 2 * 16 + 3 = 35; the next gives 51, and 35
    // then matches nothing. The 24-bit mask keeps the largest id at 268435455, within a 32-bit
    // int.
    const int use = ++uses_[static_cast<size_t>(channel)] & 0xffffff;
    return use * kChannels + channel;
}

int AudioOutput::channelOf(SourceId source) const {
    if (!open_ || source < 0) return -1;
    const int channel = source % kChannels;
    const int use = source / kChannels;
    // Reverses the id made in play(): 35 gives channel 3 and use 2. A different current count
    // means that another clip has taken the channel since.
    if (channel <= kHumChannel || (uses_[static_cast<size_t>(channel)] & 0xffffff) != use) return -1;
    return channel;
}

void AudioOutput::stop(SourceId source) {
    if (const int channel = channelOf(source); channel >= 0) Mix_HaltChannel(channel);
}

void AudioOutput::setVolume(SourceId source, float volume) {
    if (const int channel = channelOf(source); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

bool AudioOutput::isPlaying(SourceId source) const {
    const int channel = channelOf(source);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void AudioOutput::stopAll() {
    if (!open_) return;
    // The hum channel is left out because its carrier must keep looping for the effect to be
    // called; the hum is silenced through its own state, and setEngine() can start it again.
    for (int c = kHumChannel + 1; c < kChannels; ++c) Mix_HaltChannel(c);
    hum_.setRunning(false);
}

void AudioOutput::setEngine(bool running, float speed, float volume) {
    hum_.setRunning(running);
    hum_.setVolume(std::clamp(volume, 0.0f, 1.0f));
    hum_.setSpeed(speed);
}

}  // namespace jc
