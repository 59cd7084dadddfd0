#include "platform/host/desktop_host_options.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

TEST(DesktopHostOptions, RegionIsEnOrCn) {
    EXPECT_EQ(parseHostRegion("EN"), HostRegion::EN);
    EXPECT_EQ(parseHostRegion("CN"), HostRegion::CN);
    for (const char* bad : {"", "en", "cn", "APP", "CN ", "US"}) EXPECT_FALSE(parseHostRegion(bad)) << bad;
}

TEST(DesktopHostOptions, AdModeIsAWhole32BitNumber) {
    EXPECT_EQ(parseAdMode("0"), 0);
    EXPECT_EQ(parseAdMode("3"), 3);
    EXPECT_EQ(parseAdMode("+2"), 2);
    EXPECT_EQ(parseAdMode("-1"), -1);
    EXPECT_EQ(parseAdMode("2147483647"), 2147483647);
    for (const char* bad : {"", "+", "-", "1.5", "2x", " 1", "2147483648", "+-1", "one"})
        EXPECT_FALSE(parseAdMode(bad)) << bad;
}

}  // namespace
}  // namespace jc::test
