/*
 * Checks which addresses may be handed to a browser, and how a refused one is made fit to print.
 */
#include "platform/android/web_address.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostOpen) {
    for (const char* good : {"https://www.example.com/jinglecart/privacy", "http://example.com",
                             "HTTPS://Example.com/a?b=c#d", "https://例子.测试/页"})
        EXPECT_TRUE(isOpenableWebAddress(good)) << good;
    // 20 characters plus 2100 make 2120, which is over the accepted length.
    const std::string longOne = "https://example.com/" + std::string(2100, 'a');
    // The explicit length 22 keeps the NUL and the x after it; without it the string would end at
    // the NUL and be a valid address.
    for (const std::string& bad : std::vector<std::string>{
             "", "file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "ftp://example.com", "https://",
             "https:///path", "http://?q", "//example.com", "example.com", "-https://example.com",
             "https://example.com/a b", "https://example.com/\n--new-window",
             std::string("https://example.com/\0x", 22), "https://example.com/\x7f", "\thttps://example.com", longOne})
        EXPECT_FALSE(isOpenableWebAddress(bad)) << printableAddress(bad);
}

TEST(WebAddress, PrintableFormEscapesControlBytesAndIsShort) {
    EXPECT_EQ(printableAddress("https://x/\n\x1b[2J"), "https://x/\\x0a\\x1b[2J");
    // 300 characters are cut down to 203 in all.
    EXPECT_EQ(printableAddress(std::string(300, 'a')).size(), 203u);
}

}  // namespace
}  // namespace jc::test
