#include "frontend/audio/clip_synth.hpp"

#include <gtest/gtest.h>

#include <cmath>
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

INSTANTIATE_TEST_SUITE_P(Clips, ClipSynthTest,
                         ::testing::Values(ClipCase{"jingle", &ClipSynth::jingle, 5.0, 10.0}, kRing, kMusic,
                                           ClipCase{"click", &ClipSynth::click, 0.02, 0.1}),
                         kName);
INSTANTIATE_TEST_SUITE_P(Clips, LoopingClipTest, ::testing::Values(kRing, kMusic), kName);

}  // namespace
}  // namespace jc
