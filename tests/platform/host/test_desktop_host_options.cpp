/*
 * Pins down which texts the option parsers accept. A refused text gives an empty result, which
 * keeps a mistyped flag apart from a valid 0.
 */
#include "platform/host/desktop_host_options.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

TEST(DesktopHostOptions, RegionIsEnOrCn) {
    EXPECT_EQ(parseHostRegion("EN"), HostRegion::EN);
    EXPECT_EQ(parseHostRegion("CN"), HostRegion::CN);
    for (const char* bad : {"", "en", "cn", "APP", "CN ", "US"}) EXPECT_FALSE(parseHostRegion(bad)) << bad;
}

// At most one sign, then digits to the very end. 2147483647 is the largest value that fits; one
// more is refused, not wrapped round.
TEST(DesktopHostOptions, AdModeIsAWhole32BitNumber) {
    EXPECT_EQ(parseAdMode("0"), 0);
    EXPECT_EQ(parseAdMode("3"), 3);
    EXPECT_EQ(parseAdMode("+2"), 2);
    EXPECT_EQ(parseAdMode("-1"), -1);
    EXPECT_EQ(parseAdMode("2147483647"), 2147483647);
    for (const char* bad : {"", "+", "-", "1.5", "2x", " 1", "2147483648", "+-1", "one"})
        EXPECT_FALSE(parseAdMode(bad)) << bad;
}

// The limit itself is allowed, so 3600 passes and 3600.5 does not.
TEST(DesktopHostOptions, AdIntervalIsPlainSecondsUpToAnHour) {
    EXPECT_EQ(parseAdInterval("60"), 60.0f);
    EXPECT_EQ(parseAdInterval("0"), 0.0f);
    EXPECT_FLOAT_EQ(*parseAdInterval("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(*parseAdInterval(".5"), 0.5f);
    EXPECT_EQ(parseAdInterval("3600"), 3600.0f);
    for (const char* bad : {"", ".", "-1", "+5", "1e3", "3600.5", "3601", "1.2.3", " 60", "60s", "nan", "inf"})
        EXPECT_FALSE(parseAdInterval(bad)) << bad;
}

}  // namespace
}  // namespace jc::test
