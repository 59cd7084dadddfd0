/*
 * Checks text decoding and line breaking without a font or a window, using a fixed advance per
 * character. UTF-8 is decoded to code points first, and the lines are then ranges in that decoded
 * text.
 */
#include "frontend/ui/text_layout.hpp"

#include <gtest/gtest.h>

namespace jc {
namespace {

// Every character 10 pixels wide keeps the expected breaks easy to read.
float tenEach(char32_t) { return 10.0f; }

std::vector<std::u32string> lines(const std::string& utf8, float width) {
    const std::u32string text = TextLayout::decodeUtf8(utf8);
    std::vector<std::u32string> out;
    for (const TextLine& l : TextLayout::breakLines(text, tenEach, width))
        out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(TextLayout::decodeUtf8("Santa 圣诞"), U"Santa 圣诞");
    EXPECT_EQ(TextLayout::decodeUtf8("\xF0\x9F\x8E\x85"), U"\U0001F385");
    // A bad byte costs one U+FFFD and decoding goes on right after it: E5 opens a three-byte
    // character, yet the "ab" behind it survives. Some literals are split because a hex escape
    // would swallow a following a or b as one more digit.
    const std::pair<std::string, std::u32string> broken[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE5\x9C", U"\uFFFD\uFFFD"},            // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a lone surrogate
        {"\xE5"
         "ab",
         U"\uFFFDab"},
    };
    for (const auto& [in, out] : broken) EXPECT_EQ(TextLayout::decodeUtf8(in), out);
}

TEST(TextLayout, BreaksLikeALabel) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> expected;
    };
    // Width 0 means no wrapping. "jingle all" takes exactly 100 pixels and still fits, spaces at a
    // break belong to neither line, and an overlong word is cut: 12 letters at 50 give 5, 5 and 2.
    const Case cases[] = {
        {"no wrap at all", 0.0f, {U"no wrap at all"}},
        {"one\ntwo", 0.0f, {U"one", U"two"}},
        {"one\n\ntwo", 0.0f, {U"one", U"", U"two"}},
        {"jingle all the way", 100.0f, {U"jingle all", U"the way"}},
        {"jingle   all", 70.0f, {U"jingle", U"all"}},
        {"abcdefghijkl", 50.0f, {U"abcde", U"fghij", U"kl"}},
        {"正在打电话给你", 30.0f, {U"正在打", U"电话给", U"你"}},
        // A closing comma stays with the character before it.
        {"你好，圣诞老人", 20.0f, {U"你", U"好，", U"圣诞", U"老人"}},
        {"打电话 Santa", 60.0f, {U"打电话", U"Santa"}},
        {"", 100.0f, {U""}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.width), c.expected) << c.text;
}

// Four characters would make 40 pixels; without the two spaces 20 remain.
TEST(TextLayout, TrailingSpacesDoNotCountTowardWidth) {
    const std::u32string text = U"ab  ";
    const auto result = TextLayout::breakLines(text, tenEach, 0.0f);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_FLOAT_EQ(result[0].width, 20.0f);
}

}  // namespace
}  // namespace jc
