/*
 * Checks how quality choices are read from text and how a governor picks high or low quality from
 * the times of successive frames. The fixture feeds its governor whole windows of equal frames,
 * and the tests then read the resulting quality, the number of falls and the log. Tables of
 * independent cases build a new governor for each row, so no history carries over.
 */
#include "engine/core/log.hpp"
#include "engine/graphics/graphics_quality.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace jc {
namespace {

TEST(GraphicsQuality, ChoicesReadByTheirNamesOnly) {
    // The match is exact: another case or a trailing space gives no choice.
    const std::pair<const char*, std::optional<QualityChoice>> cases[] = {
        {"auto", QualityChoice::Auto}, {"high", QualityChoice::High}, {"low", QualityChoice::Low}, {"", std::nullopt},
        {"HIGH", std::nullopt},        {"medium", std::nullopt},      {"low ", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseQualityChoice(text), expected) << "'" << text << "'";
        // Only a parsed choice has a name to turn back into text; dereferencing an empty optional
        // is undefined.
        if (expected) {
            EXPECT_EQ(qualityChoiceName(*expected), text);
        }
    }
}

class Governor : public ::testing::Test {
protected:
    // Whole windows of frames of `seconds` each.
    void windows(int count, float seconds) {
        // Counts in full windows, so a test that feeds frames only through here stays on window
        // boundaries and each call adds windows of one speed.
        for (int i = 0; i < count * QualityGovernor::kWindowFrames; ++i) governor.frameTook(seconds, &log);
    }
    static constexpr float kSlow = 0.04f;      // 25 fps
    static constexpr float kMiddling = 0.02f;  // 50 fps: neither slow nor fast
    static constexpr float kFast = 0.008f;     // 125 fps
    QualityGovernor governor;
    LogBook log;
};

TEST_F(Governor, AChosenQualityHoldsWhateverFramesTake) {
    for (QualityChoice choice : {QualityChoice::High, QualityChoice::Low}) {
        governor.setChoice(choice);
        // Two such windows would already lower Auto.
        windows(5, kSlow);
        windows(20, kFast);
        EXPECT_EQ(governor.high(), choice == QualityChoice::High);
    }
    // Low chosen by hand is not counted as a fall.
    EXPECT_EQ(governor.falls(), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Governor, AutoLowersAfterTwoSlowWindowsAndSaysSoOnce) {
    EXPECT_TRUE(governor.high());
    windows(1, kSlow);
    EXPECT_TRUE(governor.high()) << "one slow second is a hitch, not a slow device";
    windows(1, kSlow);
    EXPECT_FALSE(governor.high());
    EXPECT_EQ(log.count("snow and shadows are lowered"), 1);
    EXPECT_TRUE(log.contains("frames take 40 ms"));
}

TEST_F(Governor, ASlowWindowBetweenFastOnesLowersNothing) {
    // Six slow windows in all, but never two in a row.
    for (int i = 0; i < 6; ++i) {
        windows(1, kSlow);
        windows(1, kMiddling);
    }
    EXPECT_TRUE(governor.high());
}

TEST_F(Governor, AutoRaisesOnlyAfterALongRunOfFastFramesAndFallsAtMostTwice) {
    windows(2, kSlow);
    ASSERT_FALSE(governor.high());
    windows(20, kMiddling);
    EXPECT_FALSE(governor.high()) << "50 fps at Low does not promise 60 at High";
    // One window short of the run needed, so the next single one must tip it.
    windows(QualityGovernor::kFastWindows - 1, kFast);
    EXPECT_FALSE(governor.high());
    windows(1, kFast);
    EXPECT_TRUE(governor.high());
    windows(2, kSlow);
    EXPECT_FALSE(governor.high());
    EXPECT_EQ(governor.falls(), 2);
    windows(40, kFast);
    EXPECT_FALSE(governor.high()) << "after two falls the device has said what it can do";
    // Two falls, one line: the second is not logged again.
    EXPECT_EQ(log.count("lowered"), 1);
}

TEST_F(Governor, RestartsStartTheMeasureAgain) {
    // Slow frames split by a scene load, a frame that is no measure, never fill two windows.
    for (int i = 0; i < 5; ++i) {
        // One slow window fills and half of another is left over; the restart must drop that half,
        // or it would mix with the frames fed next.
        for (int f = 0; f < QualityGovernor::kWindowFrames * 3 / 2; ++f) governor.frameTook(kSlow, &log);
        governor.restartMeasure();
        windows(1, kMiddling);
    }
    EXPECT_TRUE(governor.high());
}

TEST_F(Governor, AHitchLowersNothingButADeviceThatSlowIsLowered) {
    // A fast game's hitches, one a window, and frames that are no measure, do not make it slow...
    for (int w = 0; w < 6; ++w) {
        // Stops one frame short, leaving the window's last place to the hitch.
        for (int f = 0; f + 1 < QualityGovernor::kWindowFrames; ++f) governor.frameTook(1.0f / 60.0f, &log);
        governor.frameTook(1.5f, &log);
    }
    // Two windows' worth of each value, enough to lower the quality if they counted as slow.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        for (int f = 0; f < 2 * QualityGovernor::kWindowFrames; ++f) governor.frameTook(bad, &log);
    EXPECT_TRUE(governor.high());
    // ...while a device whose frames keep passing a quarter second is lowered: frames of 75 ms
    // with every fourth half a second, or every frame a second (the browser drawing in software
    // on three processors shows both).
    const std::pair<float, int> slowDevices[] = {{0.5f, 4}, {1.0f, 1}};
    for (const auto& [longFrame, every] : slowDevices) {
        QualityGovernor g;
        // With every = 4, frames 0, 4, 8 are long, a mean of (0.5 + 3 × 0.075) / 4 = 0.18 s; with
        // every = 1 the remainder is always 0, so the 75 ms is never used.
        for (int f = 0; f < 2 * QualityGovernor::kWindowFrames; ++f) g.frameTook(f % every == 0 ? longFrame : 0.075f);
        EXPECT_FALSE(g.high()) << longFrame << " s every " << every << " frames";
    }
}

TEST_F(Governor, InABrowserFramesUnderFiftyASecondLowerTheQuality) {
    struct Case {
        float slowFrame;  // the governor's threshold
        float frame;      // what each frame takes
        bool staysHigh;
    };
    // Frames of 22.2 ms pass the default threshold but not the browser's, which still accepts 18.2
    // ms.
    const Case cases[] = {
        {QualityGovernor::kSlowFrameSeconds, 1.0f / 45.0f, true},
        {QualityGovernor::kBrowserSlowFrameSeconds, 1.0f / 45.0f, false},
        {QualityGovernor::kBrowserSlowFrameSeconds, 1.0f / 55.0f, true},
        {QualityGovernor::kBrowserSlowFrameSeconds, 1.0f / 60.0f, true},
    };
    for (const Case& c : cases) {
        QualityGovernor g;
        g.setSlowFrameSeconds(c.slowFrame);
        for (int f = 0; f < 2 * QualityGovernor::kWindowFrames; ++f) g.frameTook(c.frame);
        EXPECT_EQ(g.high(), c.staysHigh) << "threshold " << c.slowFrame << " s, frames " << c.frame << " s";
    }
}

TEST_F(Governor, ChoosingAutoAgainStartsHigh) {
    windows(2, kSlow);
    // Auto has already fallen once here; coming back to it must resume neither that fall nor the
    // Low set by hand.
    governor.setChoice(QualityChoice::Low);
    governor.setChoice(QualityChoice::Auto);
    EXPECT_TRUE(governor.high());
    EXPECT_EQ(governor.choice(), QualityChoice::Auto);
}

}  // namespace
}  // namespace jc
