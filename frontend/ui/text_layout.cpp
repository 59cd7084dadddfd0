/*
 * Decodes UTF-8 into codepoints and splits them into lines that fit a width, measuring characters
 * through the caller's advance function. Lines are index ranges into the decoded text, so they
 * mean something only beside that same string. The breaker remembers the latest place where the
 * current line may be cut; when a character does not fit, it returns to that place and measures
 * again from there. Trailing spaces are trimmed once all lines are known. The overloads that fill
 * a caller's container clear it first, so its storage can be reused.
 */
#include "frontend/ui/text_layout.hpp"

namespace jc {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Marks that must stay at the end of the line before them.
bool closesCjk(char32_t c) {
    switch (c) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF09:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x201D:
        case 0x2019:
            return true;
        default:
            return false;
    }
}

// U+3000 also lies in isCjk's range, so the breaker tests for a space first.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace

std::u32string TextLayout::decodeUtf8(std::string_view text) {
    std::u32string out;
    decodeUtf8(text, out);
    return out;
}

void TextLayout::decodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // Each codepoint written uses up at least one byte, so this is always enough.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The sequence would run past the end. Only the lead byte is replaced; bytes left after it
        // are then judged on their own.
        if (i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each following byte adds six bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by the number of extra bytes, this rejects overlong forms: C0 80 decodes to 0,
        // below 0x80, and becomes two replacement characters.
        static const char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

std::vector<TextLine> TextLayout::breakLines(const std::u32string& text, const std::function<float(char32_t)>& advance,
                                             float maxWidth) {
    std::vector<TextLine> lines;
    breakLines(text, advance, maxWidth, lines);
    return lines;
}

namespace {

// The last place the current line may be cut: the line would end at `end` and the next start
// at `next`; `width` is the width up to `end`.
struct LineBreak {
    size_t end = 0, next = 0;
    float width = 0.0f;
    bool found = false;
    void at(size_t lineEnd, float lineWidth, size_t nextStart) {
        end = lineEnd;
        width = lineWidth;
        next = nextStart;
        found = true;
    }
};

// Trailing spaces do not count toward a line's width (they would spoil centring).
void trimTrailingSpaces(const std::u32string& text, const std::function<float(char32_t)>& advance,
                        std::vector<TextLine>& lines) {
    for (TextLine& l : lines) {
        while (l.end > l.begin && isSpace(text[l.end - 1])) {
            l.width -= advance(text[l.end - 1]);
            --l.end;
        }
        // Repeated float subtraction can end slightly below zero.
        if (l.width < 0.0f) l.width = 0.0f;
    }
}

}  // namespace

void TextLayout::breakLines(const std::u32string& text, const std::function<float(char32_t)>& advance, float maxWidth,
                            std::vector<TextLine>& lines) {
    lines.clear();
    TextLine line;
    LineBreak cut;
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            line.end = i;
            lines.push_back(line);
            // The newline belongs to neither line, so a text ending in one gets an empty last
            // line.
            line = TextLine{i + 1, i + 1, 0.0f};
            cut.found = false;
            ++i;
            continue;
        }
        const float w = advance(c);
        // A width of zero or less turns wrapping off. Spaces may hang past the edge, and a line's
        // first character is placed even when too wide, so the loop always moves on.
        if (maxWidth > 0.0f && !isSpace(c) && line.width + w > maxWidth && i > line.begin) {
            if (cut.found) {
                // With a limit of 50 and advances of 10, "ab cdef" overflows at "e": the line ends
                // before the space with width 20, and "cdef" is measured again from index 3.
                lines.push_back(TextLine{line.begin, cut.end, cut.width});
                i = cut.next;
            } else {
                line.end = i;
                // With no place to cut, the line ends in mid-word and the character that did not
                // fit starts the next one.
                line.cutWord = true;
                lines.push_back(line);
            }
            line = TextLine{i, i, 0.0f};
            cut.found = false;
            continue;
        }
        if (isSpace(c))
            cut.at(i, line.width, i + 1);
        else if (isCjk(c) && i > line.begin && !closesCjk(c))
            cut.at(i, line.width, i);
        line.width += w;
        ++i;
        // Right after a CJK character is a place to break too, unless a closing mark follows.
        if (isCjk(c) && i < text.size() && !closesCjk(text[i]) && !isSpace(text[i])) cut.at(i, line.width, i);
    }
    // Runs for empty text too, so there is always at least one line.
    line.end = text.size();
    lines.push_back(line);
    trimTrailingSpaces(text, advance, lines);
}

}  // namespace jc
