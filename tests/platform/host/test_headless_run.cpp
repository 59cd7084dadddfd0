#include "support/clone_paths.hpp"
#include "support/process.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(DesktopHostHeadlessRun, LogShowsBannerRefreshPacingAndBothVideoEndings) {
    const ProcessResult r = runProcess(std::string(helperDir()) + "/bridge_headless_run", {});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(occurrences(r.out, "==showBanner=="), 7) << r.out;  // at start, then every 20 s
    EXPECT_EQ(occurrences(r.out, "host: banner loaded"), 7);
    EXPECT_EQ(occurrences(r.out, "==showInsert=="), 3);       // the game's, then at 60 s and 120 s
    EXPECT_EQ(occurrences(r.out, "==插屏间隔未到==0.5"), 1);  // the second request within a second
    // The host's cap: none in the first minute, none within a minute of the video opened at
    // 30 s; the bridge's own request at 120 s shows.
    EXPECT_EQ(occurrences(r.out, "host: interstitial declined, no fill: 55.0 s of play"), 1);
    EXPECT_EQ(occurrences(r.out, "host: interstitial declined, no fill: 30.0 s of play"), 1);
    EXPECT_EQ(occurrences(r.out, "host: interstitial shown (1)"), 1);
    EXPECT_EQ(occurrences(r.out, "player closed the interstitial"), 1);
    EXPECT_EQ(occurrences(r.out, "host: rewarded video watched to the end"), 1);
    EXPECT_EQ(occurrences(r.out, "==onVideoComplete=="), 1);
    EXPECT_EQ(occurrences(r.out, "reward paid"), 1);
    EXPECT_EQ(occurrences(r.out, "host: rewarded video closed early"), 1);
    EXPECT_EQ(occurrences(r.out, "==onVideoClose=="), 1);
    EXPECT_EQ(occurrences(r.out, "No reward for not watching full video"), 1);
    EXPECT_EQ(occurrences(r.out, "script error"), 0);
}

TEST(DesktopHostHeadlessRun, DomesticModeOneHasNoAutomaticInterstitial) {
    const ProcessResult r =
        runProcess(std::string(helperDir()) + "/bridge_headless_run", {"--region", "CN", "--ad-mode", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(occurrences(r.out, "==ggtype==1"), 1);
    EXPECT_EQ(occurrences(r.out, "==showInsert=="), 1);
    EXPECT_EQ(occurrences(r.out, "成功获得奖励"), 1);
}

TEST(DesktopHostHeadlessRun, ABadFlagIsRefused) {
    EXPECT_EQ(runProcess(std::string(helperDir()) + "/bridge_headless_run", {"--region", "XX"}).exitCode, 2);
}

}  // namespace
}  // namespace jc::test
