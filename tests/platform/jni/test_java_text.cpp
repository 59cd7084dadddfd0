/*
 * Checks the two conversions between the UTF-8 of the C++ side and the UTF-16 of Java as plain
 * functions, with no VM running. Well-formed text has to survive both directions, and malformed
 * input on either side has to turn into U+FFFD.
 */
#include "platform/jni/java_text.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace jc::jni {
namespace {

TEST(JavaText, Utf8AndUtf16RoundTripAndMalformedInputBecomesReplacement) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
        bool roundTrips;
    };
    const std::vector<Case> cases{
        {"ascii", "Reward for success", u"Reward for success", true},
        {"Chinese", "成功获得奖励", u"成功获得奖励", true},
        {"two-byte", "é", u"é", true},
        {"supplementary", "🎄", u"\U0001F384", true},
        {"NUL", std::string("\0", 1), std::u16string(1, u'\0'), true},
        {"truncated three-byte", "\xE6\x88", u"\uFFFD", false},
        {"overlong slash", "\xC0\xAF", u"\uFFFD", false},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD", false},
        {"lone continuation", "a\x80z", u"a\uFFFDz", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
        // Malformed bytes have already become U+FFFD, so the way back gives EF BF BD and not the
        // input.
        if (c.roundTrips) {
            EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
        }
    }
}

TEST(JavaText, LoneSurrogatesFromJavaBecomeReplacement) {
    // D800 needs a low surrogate after it, and the b that follows must survive. The expected
    // literal is split because b is a hex digit and would be read as part of \xBD.
    EXPECT_EQ(utf8FromUtf16(std::u16string{u'a', char16_t(0xD800), u'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(utf8FromUtf16(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8FromUtf16(std::u16string{char16_t(0xD83C)}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace jc::jni
