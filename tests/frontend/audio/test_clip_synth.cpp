#include "frontend/audio/clip_synth.hpp"

#include "frontend/audio/engine_hum.hpp"
#include "game/state/sound_names.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace jc {
namespace {

struct ClipCase {
    const char* name;
    std::function<std::vector<int16_t>()> make;
    double minSeconds;
    double maxSeconds;
};
// Test lists and failures name the case instead of printing its bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClipSynthTest : public ::testing::TestWithParam<ClipCase> {};
class LoopingClipTest : public ::testing::TestWithParam<ClipCase> {};

int peak(const std::vector<int16_t>& s, size_t from, size_t to) {
    int top = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) top = std::max(top, std::abs(static_cast<int>(s[i])));
    return top;
}

TEST_P(ClipSynthTest, IsAudibleStereoOfTheRightLengthAndNeverClips) {
    const ClipCase& c = GetParam();
    const std::vector<int16_t> samples = c.make();
    ASSERT_EQ(samples.size() % 2, 0u);
    const double seconds = static_cast<double>(samples.size() / 2) / ClipSynth::kSampleRate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    const int top = peak(samples, 0, samples.size());
    EXPECT_GT(top, 8000) << "too quiet to hear";
    EXPECT_LT(top, 32767) << "clipped";
    for (size_t i = 0; i + 1 < samples.size(); i += 2) ASSERT_EQ(samples[i], samples[i + 1]);
}

// A loop that ends loud and starts loud clicks every time it wraps.
TEST_P(LoopingClipTest, EndsAndStartsQuietly) {
    const std::vector<int16_t> samples = GetParam().make();
    const size_t tail = 2 * 44;  // the last millisecond
    EXPECT_LT(peak(samples, samples.size() - tail, samples.size()), 800);
    EXPECT_LT(std::abs(samples.front()), 800);
}

const ClipCase kRing{"ring", &ClipSynth::phoneRing, 2.5, 3.5};
const ClipCase kMusic{"music", &ClipSynth::backgroundMusic, 15.0, 17.0};
const auto kName = [](const auto& info) { return std::string(info.param.name); };

const ClipCase kMenuMusic{"menu_music", &ClipSynth::menuMusic, 11.0, 13.0};

INSTANTIATE_TEST_SUITE_P(Clips, ClipSynthTest,
                         ::testing::Values(ClipCase{"jingle", &ClipSynth::jingle, 5.0, 10.0}, kRing, kMusic,
                                           ClipCase{"click", &ClipSynth::click, 0.02, 0.1}, kMenuMusic,
                                           ClipCase{"brake", &ClipSynth::brake, 0.3, 1.0},
                                           ClipCase{"chime", &ClipSynth::chime, 0.5, 1.2},
                                           ClipCase{"coins", &ClipSynth::coins, 0.5, 1.2}),
                         kName);
INSTANTIATE_TEST_SUITE_P(Clips, LoopingClipTest, ::testing::Values(kRing, kMusic, kMenuMusic), kName);

// How each clip sounded when it was first tuned by ear: its loudness (RMS) over eight equal
// slices, and how often it crosses zero (its pitches and noise). A faster way to make a clip
// must keep both within a percent, so nothing a player knows changes.
TEST(ClipSynth, EachClipSoundsAsItWasTuned) {
    struct Tuned {
        std::string_view name;
        int slices[8];
        int zeroCrossings;
    };
    const Tuned tuned[] = {
        {"jingle", {5384, 5311, 5893, 3930, 4989, 4631, 4702, 756}, 15576},
        {"ring", {5332, 3498, 4193, 0, 0, 0, 0, 0}, 1900},
        {"music", {4846, 4838, 4847, 4838, 4938, 4929, 4939, 4920}, 8912},
        {"click", {5152, 3938, 2476, 1641, 959, 646, 530, 393}, 1010},
        {"menu_music", {4785, 4790, 4778, 4754, 4789, 4826, 4797, 4636}, 6158},
        {"brake", {3163, 2298, 1675, 1482, 996, 637, 513, 98}, 13948},
        {"chime", {5360, 4845, 3038, 1965, 1273, 826, 539, 247}, 2914},
        {"coins", {3572, 4140, 4509, 3925, 4420, 1165, 243, 0}, 3391},
    };
    for (const Tuned& t : tuned) {
        SCOPED_TRACE(std::string(t.name));
        const std::vector<int16_t> stereo = ClipSynth::byName(t.name);
        std::vector<int> mono;
        for (size_t i = 0; i < stereo.size(); i += 2) mono.push_back(stereo[i]);
        const size_t n = mono.size();
        for (size_t k = 0; k < 8; ++k) {
            double sq = 0.0;
            const size_t from = k * n / 8, to = (k + 1) * n / 8;
            for (size_t i = from; i < to; ++i) sq += static_cast<double>(mono[i]) * mono[i];
            const double rms = std::sqrt(sq / static_cast<double>(std::max<size_t>(to - from, 1)));
            EXPECT_NEAR(rms, t.slices[k], 0.01 * t.slices[k] + 2.0) << "slice " << k;
        }
        int crossings = 0;
        for (size_t i = 1; i < n; ++i) crossings += (mono[i - 1] < 0) != (mono[i] < 0);
        EXPECT_NEAR(crossings, t.zeroCrossings, 0.01 * t.zeroCrossings);
    }
}

// Peak and loudness of a clip at the volume the game plays it at, in shares of full scale.
struct Level {
    double peak = 0, rms = 0;
};
Level levelOf(std::string_view name) {
    const std::vector<int16_t> s = ClipSynth::byName(name);
    Level l;
    double sq = 0;
    for (int16_t v : s) {
        l.peak = std::max(l.peak, std::abs(v) / 32767.0);
        sq += (v / 32767.0) * (v / 32767.0);
    }
    const double volume = sounds::volumeOf(name);
    l.peak *= volume;
    l.rms = std::sqrt(sq / static_cast<double>(std::max<size_t>(s.size(), 1))) * volume;
    return l;
}

// The hum at top speed: its loudest.
double humPeak() {
    EngineHum hum;
    hum.setRunning(true);
    hum.setSpeed(60.0f);
    hum.setVolume(sounds::volumeOf(sounds::kEngine));
    std::vector<int16_t> out(2 * ClipSynth::kSampleRate);
    hum.render(out.data(), ClipSynth::kSampleRate, ClipSynth::kSampleRate);
    int top = 0;
    for (size_t i = out.size() / 2; i < out.size(); ++i) top = std::max(top, std::abs(static_cast<int>(out[i])));
    return top / 32767.0;
}

// Every clip of the sound list, at its volume: a peak below full scale and a loudness that is
// heard but never shouts (music under the effects); and what can sound at once, summed at its
// peaks, stays below full scale.
TEST(ClipMix, EachClipsPeakAndLoudnessAndTheLoudestMomentsNeverClip) {
    for (std::string_view name : sounds::kAll) {
        if (name == sounds::kEngine) continue;
        SCOPED_TRACE(std::string(name));
        const Level l = levelOf(name);
        EXPECT_LT(l.peak, 0.9);
        EXPECT_GT(l.rms, 0.01) << "too quiet to hear";
        EXPECT_LT(l.rms, 0.2) << "too loud";
        std::printf("%-10s peak %.2f  rms %.3f (%.1f dBFS)\n", std::string(name).c_str(), l.peak, l.rms,
                    20.0 * std::log10(l.rms));
    }
    EXPECT_LT(levelOf(sounds::kMusic).rms, levelOf(sounds::kChime).rms);
    const double hum = humPeak();
    EXPECT_GT(hum, 0.1);
    std::printf("hum at top speed: peak %.2f\n", hum);
    auto peakOf = [](std::string_view n) { return levelOf(n).peak; };
    struct Moment {
        const char* what;
        double peak;
    };
    const Moment moments[] = {
        {"driving: music, hum, a chime", peakOf(sounds::kMusic) + hum + peakOf(sounds::kChime)},
        {"driving: music, hum, the brakes", peakOf(sounds::kMusic) + hum + peakOf(sounds::kBrake)},
        {"driving: music, hum, a click", peakOf(sounds::kMusic) + hum + peakOf(sounds::kClick)},
        {"the call: music, ring, a click", peakOf(sounds::kMusic) + peakOf(sounds::kRing) + peakOf(sounds::kClick)},
        {"the delivery: jingle, hum, coins", peakOf(sounds::kJingle) + hum + peakOf(sounds::kCoins)},
        {"the menu: its music, coins, a click",
         peakOf(sounds::kMenuMusic) + peakOf(sounds::kCoins) + peakOf(sounds::kClick)},
    };
    for (const Moment& m : moments) EXPECT_LT(m.peak, 1.0) << m.what;
}

}  // namespace
}  // namespace jc
