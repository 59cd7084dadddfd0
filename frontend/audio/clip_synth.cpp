#include "frontend/audio/clip_synth.hpp"
#include "game/state/sound_names.hpp"

#include <algorithm>
#include <cmath>
#include <complex>

namespace jc {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr int kRate = ClipSynth::kSampleRate;

// Equal-tempered pitch of a MIDI note number.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Note {
    int midi;  // 0: a rest
    double beats;
};

// A mono mix buffer to which voices add, then turned into stereo 16-bit.
class Mix {
public:
    explicit Mix(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

    // A struck bell: a few inharmonic partials dying away at different speeds. Each partial is
    // a phasor turned and shrunk by one complex multiplication a sample (the same curve as a
    // sine under an exponential decay, without working either out at every sample).
    void bell(double start, double hz, double length, double level) {
        static const double partials[4][3] = {{1.0, 1.0, 1.0}, {2.0, 0.5, 1.6}, {3.01, 0.25, 2.4}, {4.2, 0.12, 3.5}};
        std::complex<double> phase[4], step[4];
        for (int k = 0; k < 4; ++k) {
            phase[k] = partials[k][1];
            step[k] = std::polar(std::exp(-3.0 * partials[k][2] / length / kRate), kTau * hz * partials[k][0] / kRate);
        }
        voice(start, length, [&](double t) {
            double v = 0.0;
            for (int k = 0; k < 4; ++k) {
                v += phase[k].imag();
                phase[k] *= step[k];
            }
            // A quick attack and a 20 ms fade at the end, so a bell cut short never clicks.
            return v * level * std::min({1.0, t * 400.0, (length - t) / 0.02});
        });
    }

    // A soft triangle-ish tone with attack and release, for pads and bass.
    void tone(double start, double hz, double length, double level, double attack = 0.02, double release = 0.08) {
        std::complex<double> phase = 1.0;
        const std::complex<double> turn = std::polar(1.0, kTau * hz / kRate);
        voice(start, length, [&](double t) {
            const double env = std::min({1.0, t / attack, std::max(0.0, (length - t) / release)});
            const double p = hz * t;
            const double tri = 1.0 - 4.0 * std::abs(p - std::floor(p + 0.5));
            const double sine = phase.imag();
            phase *= turn;
            return (0.7 * tri + 0.3 * sine) * env * level;
        });
    }

    // Sleigh bells: a short burst of bright noise.
    void shake(double start, double level) {
        uint32_t seed = static_cast<uint32_t>(start * 1000.0) * 2654435761U + 1U;
        float previous = 0.0f;
        double fade = level;
        const double fadeStep = std::exp(-40.0 / kRate);
        voice(start, 0.12, [&](double) {
            seed = seed * 1664525U + 1013904223U;
            const float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
            const float bright = noise - previous;
            previous = noise;
            const double v = static_cast<double>(bright) * fade;
            fade *= fadeStep;
            return v;
        });
    }

    std::vector<int16_t> stereo(double peak = 0.8) const {
        float top = 1e-6f;
        for (float s : samples_) top = std::max(top, std::abs(s));
        const float gain = static_cast<float>(peak) / top;
        std::vector<int16_t> out(samples_.size() * 2);
        for (size_t i = 0; i < samples_.size(); ++i) {
            const auto v = static_cast<int16_t>(std::clamp(samples_[i] * gain, -1.0f, 1.0f) * 32767.0f);
            out[2 * i] = v;
            out[2 * i + 1] = v;
        }
        return out;
    }

private:
    template <typename Fn>
    void voice(double start, double length, Fn&& fn) {
        const size_t first = static_cast<size_t>(std::max(0.0, start) * kRate);
        const size_t count = static_cast<size_t>(length * kRate);
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i)
            samples_[first + i] += static_cast<float>(fn(static_cast<double>(i) / kRate));
    }
    std::vector<float> samples_;
};

// Plays a melody of notes from `start`; returns the time after the last note.
double melody(Mix& mix, double start, double beatSeconds, const std::vector<Note>& notes, double level) {
    double t = start;
    for (const Note& n : notes) {
        if (n.midi > 0) mix.bell(t, noteHz(n.midi), std::max(0.35, n.beats * beatSeconds * 1.6), level);
        t += n.beats * beatSeconds;
    }
    return t;
}

}  // namespace

std::vector<int16_t> ClipSynth::jingle() {
    // The chorus of the old sleigh-ride song, in C, two phrases.
    const int E = 76, G = 79, C = 72, D = 74, F = 77, Gl = 67;
    const std::vector<Note> tune = {{E, 1},   {E, 1},   {E, 2}, {E, 1}, {E, 1},   {E, 2},   {E, 1}, {G, 1}, {C, 1.5},
                                    {D, 0.5}, {E, 4},   {F, 1}, {F, 1}, {F, 1.5}, {F, 0.5}, {F, 1}, {E, 1}, {E, 1},
                                    {E, 0.5}, {E, 0.5}, {G, 1}, {G, 1}, {F, 1},   {D, 1},   {C, 4}};
    const double beat = 0.22;
    Mix mix(8.0);
    const double end = melody(mix, 0.05, beat, tune, 0.5);
    for (double t = 0.05; t < end; t += beat) mix.shake(t, 0.12);
    mix.tone(0.05, noteHz(Gl - 12), beat * 8, 0.2);
    mix.tone(0.05 + beat * 8, noteHz(C - 24), beat * 8, 0.2);
    return mix.stereo(0.8);
}

std::vector<int16_t> ClipSynth::phoneRing() {
    Mix mix(3.0);
    for (double start : {0.0, 0.6}) {
        // A bell hammer at 25 strokes a second between two tones: the "brrring".
        for (int k = 0; k < 10; ++k) {
            const double t = start + k * 0.04;
            mix.bell(t, k % 2 ? 1250.0 : 1000.0, 0.06, 0.4);
        }
    }
    return mix.stereo(0.55);
}

std::vector<int16_t> ClipSynth::backgroundMusic() {
    // Four bars of C, A minor, F, G at 120 beats a minute, twice; the bass and pad end before
    // the loop point so the loop joins without a click.
    const double beat = 0.5;
    Mix mix(16.0);
    const int roots[4] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int pass = 0; pass < 2; ++pass) {
        for (int bar = 0; bar < 4; ++bar) {
            const double t0 = (pass * 4 + bar) * 4 * beat;
            mix.tone(t0, noteHz(roots[bar]), 4 * beat - 0.05, 0.22, 0.02, 0.3);
            for (int n : chords[bar]) mix.tone(t0, noteHz(n), 4 * beat - 0.05, 0.07, 0.3, 0.5);
            for (int step = 0; step < 8; ++step) {
                const int note = chords[bar][step % 3] + (step >= 4 ? 12 : 0);
                const double t = t0 + step * beat * 0.5;
                mix.bell(t, noteHz(note + 12), std::min(0.4, 16.0 - t), pass == 0 ? 0.06 : 0.08);
            }
        }
    }
    return mix.stereo(0.5);
}

std::vector<int16_t> ClipSynth::click() {
    Mix mix(0.05);
    mix.bell(0.0, 1800.0, 0.04, 0.6);
    mix.shake(0.0, 0.2);
    return mix.stereo(0.4);
}

std::vector<int16_t> ClipSynth::menuMusic() {
    // A slow waltz in G: G, E minor, C, D, a bell melody over a soft bass and pad, 12 s; the
    // last bar's notes die away before the loop point.
    const double beat = 0.5;
    Mix mix(12.0);
    const int roots[4] = {43, 40, 36, 38};
    const int chords[4][3] = {{59, 62, 67}, {59, 64, 67}, {60, 64, 67}, {57, 62, 66}};
    const int tune[8][3] = {{74, 71, 74}, {76, 74, 71}, {72, 76, 79}, {78, 76, 74},
                            {79, 74, 71}, {71, 72, 76}, {76, 72, 67}, {69, 74, 0}};
    for (int bar = 0; bar < 8; ++bar) {
        const double t0 = bar * 3 * beat;
        const int c = bar % 4;
        mix.tone(t0, noteHz(roots[c]), 3 * beat - 0.05, 0.2, 0.02, 0.3);
        for (int n : chords[c]) mix.tone(t0 + beat, noteHz(n), 2 * beat - 0.05, 0.05, 0.1, 0.3);
        for (int k = 0; k < 3; ++k)
            if (tune[bar][k] > 0)
                mix.bell(t0 + k * beat, noteHz(tune[bar][k]), std::min(0.9, 12.0 - t0 - k * beat), 0.09);
    }
    return mix.stereo(0.5);
}

std::vector<int16_t> ClipSynth::brake() {
    // Runners scraping the packed snow: noise that starts bright and settles, 0.6 s.
    Mix mix(0.6);
    for (int k = 0; k < 12; ++k) mix.shake(k * 0.045, 0.5 * std::exp(-k * 0.18));
    mix.tone(0.0, 95.0, 0.5, 0.15, 0.01, 0.3);
    return mix.stereo(0.4);
}

std::vector<int16_t> ClipSynth::chime() {
    // Two bright bells a fifth apart, the second a moment after the first.
    Mix mix(0.9);
    mix.bell(0.0, noteHz(84), 0.8, 0.5);
    mix.bell(0.09, noteHz(91), 0.8, 0.4);
    return mix.stereo(0.45);
}

std::vector<int16_t> ClipSynth::coins() {
    // Coins dropping into the purse: a run of small high bells, quickening.
    Mix mix(0.8);
    double t = 0.0;
    for (int k = 0; k < 6; ++k) {
        mix.bell(t, noteHz(k % 2 ? 96 : 100), 0.25, 0.5);
        mix.shake(t, 0.08);
        t += 0.1 - k * 0.01;
    }
    return mix.stereo(0.45);
}

std::vector<int16_t> ClipSynth::tick() {
    // A wooden knock and a click over it, gone in a tenth of a second: heard over the music
    // without hurrying it.
    Mix mix(0.15);
    mix.tone(0.0, noteHz(69), 0.05, 0.5, 0.002, 0.04);
    mix.bell(0.0, noteHz(100), 0.06, 0.25);
    mix.shake(0.0, 0.12);
    return mix.stereo(0.5);
}

std::vector<int16_t> ClipSynth::timeUp() {
    // Two notes a minor third apart, falling, the second held and fading.
    Mix mix(1.2);
    mix.tone(0.0, noteHz(57), 0.25, 0.5, 0.01, 0.08);
    mix.tone(0.28, noteHz(54), 0.8, 0.5, 0.01, 0.5);
    mix.tone(0.28, noteHz(42), 0.8, 0.25, 0.01, 0.5);
    return mix.stereo(0.55);
}

std::vector<int16_t> ClipSynth::byName(std::string_view name) {
    if (name == sounds::kJingle) return jingle();
    if (name == sounds::kRing) return phoneRing();
    if (name == sounds::kMusic) return backgroundMusic();
    if (name == sounds::kClick) return click();
    if (name == sounds::kMenuMusic) return menuMusic();
    if (name == sounds::kBrake) return brake();
    if (name == sounds::kChime) return chime();
    if (name == sounds::kCoins) return coins();
    if (name == sounds::kTick) return tick();
    if (name == sounds::kTimeUp) return timeUp();
    return {};
}

}  // namespace jc
