/*
 * Pins down the text format of save files from both sides. Encoding is compared with a literal
 * file, and encoded values are decoded again to show that nothing is lost. Flawed texts then go
 * through the decoder, which must refuse them, return no values and name the flaw. Because the
 * checksum covers the lines above it, a test for a flaw in the body first gives that body a
 * matching checksum; otherwise the checksum error would hide the one being tested.
 */
#include "engine/store/save_format.hpp"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace jc {
namespace {

using save_format::decode;
using save_format::encode;
using save_format::Values;

// A body followed by its correct checksum line, for files whose flaw must be something else.
std::string withChecksum(const std::string& body) {
    // Eight hex digits and the terminating zero need nine bytes. The padding to eight digits
    // matters, since a sum with leading zeros would otherwise come out shorter.
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(save_format::crc32(body)));
    return body + "checksum " + sum + "\n";
}

// The same file with every line ending in CR LF, as a Windows editor saves it.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(SaveFormat, ChecksumIsTheStandardCrc32) {
    // This is the published check value of the common CRC-32, so a wrong polynomial, bit order or
    // final inversion shows here.
    EXPECT_EQ(save_format::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(save_format::crc32(""), 0u);
}

TEST(SaveFormat, WritesTheDocumentedText) {
    // The checksum below was computed with zlib's crc32, independently of our code.
    const std::string expected =
        "jinglecart-save 1\n"
        "# Jingle Cart saved progress: one key=value per line. The last line is a CRC-32 of all above it.\n"
        "CartNo=3\n"
        "TotalSP=1200\n"
        "checksum a99b64f7\n";
    // The keys are handed over in the other order; the output is sorted, so equal values give
    // equal bytes.
    EXPECT_EQ(encode({{"TotalSP", 1200}, {"CartNo", 3}}), expected);
    auto decoded = decode(expected);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.values, (Values{{"TotalSP", 1200}, {"CartNo", 3}}));
}

TEST(SaveFormat, ReadsAHandWrittenFileWithoutComment) {
    auto decoded = decode("jinglecart-save 1\nCartNo=99\nchecksum b2581303\n");
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.values, (Values{{"CartNo", 99}}));  // implausible, but kept as it is
}

TEST(SaveFormat, AnyKeyAndAnyIntRoundTrip) {
    // The keys use what has a meaning in the format: the equals sign, the comment sign, the
    // backslash, line ends and a text like the checksum line. The key with a zero byte needs its
    // length of 8 spelled out, or the string would end at that byte.
    const Values values{
        {"", 1},
        {"Carts0", 1},
        {"two words", 2},
        {"a=b", 3},
        {"#first", 4},
        {"mid#dle", 5},
        {"back\\slash\\", 6},
        {"line\nbreak", 7},
        {"\r\t\x01\x7f", 8},
        {std::string("nul\0byte", 8), 9},
        {"\xc3\xa9t\xc3\xa9 \xff", 10},
        {"checksum 00000000", 11},
        {"\\x41", 12},
        {"Min", INT_MIN},
        {"Max", INT_MAX},
        {"Zero", 0},
    };
    std::string text = encode(values);
    // Everything but the line ends must be printable ASCII. The loop variable is unsigned so that
    // bytes from 0x80 up compare as large numbers and not as negative ones.
    for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    auto decoded = decode(text);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.values, values);
}

TEST(SaveFormat, EveryCutOfAGoodFileIsRejected) {
    std::string text = encode({{"TotalSP", 1200}, {"CartNo", 3}, {"Levels", 7}});
    // The cuts run from the empty text to the file without its last newline, so even one missing
    // byte must be noticed.
    for (size_t n = 0; n < text.size(); ++n) EXPECT_FALSE(decode(text.substr(0, n)).ok()) << "cut at " << n;
}

TEST(SaveFormat, RejectsFlawedFilesAndSaysWhy) {
    const std::string good = encode({{"TotalSP", 1200}});
    std::string flipped = good;
    // 1200 becomes 7200: still a well-formed line, which only the checksum can expose.
    flipped[flipped.find("1200")] = '7';
    // The literal is read up to its first zero byte, which leaves 8 bytes; the resize adds the
    // three zeros back.
    std::string garbage = "\x89PNG\r\n\x1a\n\0\0\0";
    garbage.resize(11);
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The range cases lie one step outside int: 2147483648 and -2147483649. Keys are compared
    // after unescaping, so A\x42 and AB are the same key. Text after the checksum reads as a file
    // cut short, because the last line is then not a checksum line.
    const std::vector<Case> cases{
        {"empty", "", "empty"},
        {"garbage", garbage, "not a Jingle Cart save file"},
        {"another program's text", "TotalSP=5\n", "not a Jingle Cart save file"},
        {"newer format", "jinglecart-save 2\nTotalSP=5\n", "save format 2"},
        {"cut after a line", good.substr(0, good.find("checksum")), "cut short"},
        {"no final newline", good.substr(0, good.size() - 1), "cut short"},
        {"changed value", flipped, "checksum does not match"},
        {"damaged checksum", good.substr(0, good.size() - 3) + "zz\n", "checksum line is damaged"},
        {"text after checksum", good + "TotalSP=9\n", "cut short"},
        {"word for a value", withChecksum("jinglecart-save 1\nTotalSP=lots\n"),
         "line 2: the value of \"TotalSP\" is not a whole number"},
        {"empty value", withChecksum("jinglecart-save 1\nTotalSP=\n"), "not a whole number"},
        {"fraction", withChecksum("jinglecart-save 1\nTotalSP=1.5\n"), "not a whole number"},
        {"plus sign", withChecksum("jinglecart-save 1\nTotalSP=+5\n"), "not a whole number"},
        {"space before value", withChecksum("jinglecart-save 1\nTotalSP= 5\n"), "not a whole number"},
        {"space after value", withChecksum("jinglecart-save 1\nTotalSP=5 \n"), "not a whole number"},
        {"too large", withChecksum("jinglecart-save 1\nTotalSP=2147483648\n"), "out of range"},
        {"too small", withChecksum("jinglecart-save 1\nTotalSP=-2147483649\n"), "out of range"},
        {"duplicate key", withChecksum("jinglecart-save 1\nA=1\nTotalSP=1\nTotalSP=2\n"),
         "line 4: the key \"TotalSP\" appears twice"},
        {"duplicate after unescaping", withChecksum("jinglecart-save 1\nA\\x42=1\nAB=2\n"), "appears twice"},
        {"no equals sign", withChecksum("jinglecart-save 1\nTotalSP 5\n"), "no '='"},
        {"broken escape", withChecksum("jinglecart-save 1\nTotal\\qSP=5\n"), "broken escape"},
        {"short hex escape", withChecksum("jinglecart-save 1\nTotal\\x4=5\n"), "broken escape"},
        {"escape at line end", withChecksum("jinglecart-save 1\nTotal\\\n"), "broken escape"},
        {"Windows line endings", crlf(encode({{"TotalSP", 1200}})), "CR LF"},
        {"one Windows line ending", withChecksum("jinglecart-save 1\nTotalSP=5\r\n"), "line 2: the line ends in CR LF"},
        {"terminal controls in a key", withChecksum("jinglecart-save 1\n\x1b]0;owned\x07\x7f=x\n"),
         "the value of \"\\x1B]0;owned\\x07\\x7F\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto decoded = decode(c.text);
        EXPECT_FALSE(decoded.ok()) << c.what;
        // A refused file carries none of the values read before its flaw.
        EXPECT_TRUE(decoded.values.empty()) << c.what;
        // The reason is looked for as a part of the message, so wording around it may change
        // without breaking the table.
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.what << ": " << decoded.error;
    }
}

TEST(SaveFormat, LongKeysInMessagesAreCut) {
    // The key alone is longer than the 120 bytes allowed for the whole message, so it has to be
    // shortened there.
    std::string key(500, 'K');
    auto decoded = decode(withChecksum("jinglecart-save 1\n" + key + "=x\n"));
    EXPECT_FALSE(decoded.ok());
    EXPECT_LT(decoded.error.size(), 120u) << decoded.error;
}

TEST(SaveFormat, BlankAndCommentLinesAreIgnored) {
    // The escaped comment sign makes the last line a value with the key #Key; without the
    // backslash it would be skipped as a comment.
    auto decoded = decode(withChecksum("jinglecart-save 1\n\n# a note\n\\#Key=4\n"));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.values, (Values{{"#Key", 4}}));
}

}  // namespace
}  // namespace jc
