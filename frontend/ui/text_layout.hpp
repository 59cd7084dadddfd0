#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

// One line of laid-out text: codepoints [begin, end) and their width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
    bool cutWord = false;  // the line ends inside a word too wide for it
};

// Splits text into lines the way labels show it: at newlines, and when a width is given, at
// spaces or between CJK characters (never before closing CJK punctuation), cutting a word only
// when it alone is wider than the line.
class TextLayout {
public:
    // UTF-8 to codepoints; a malformed byte becomes U+FFFD instead of ending the text.
    static std::u32string decodeUtf8(std::string_view text);
    // The same into `out`, reusing its storage.
    static void decodeUtf8(std::string_view text, std::u32string& out);
    // Lines of `text`; `advance` gives each codepoint's width; maxWidth <= 0 wraps only at newlines.
    static std::vector<TextLine> breakLines(const std::u32string& text, const std::function<float(char32_t)>& advance,
                                            float maxWidth);
    // The same into `lines`, reusing its storage.
    static void breakLines(const std::u32string& text, const std::function<float(char32_t)>& advance, float maxWidth,
                           std::vector<TextLine>& lines);
};

}  // namespace jc
