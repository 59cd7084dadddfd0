/*
 * Finds the value part of a line by byte offsets and rebuilds the text around it, leaving all
 * other bytes as they were. Both whole-file functions cut the text with splitLines, pass lines
 * holding the marker to a single-line function, and join the results with their original endings.
 * The delimiter form searches with exact case throughout, while the separator form matches its
 * separator in either case and also looks at the line before.
 */
#include "tools/config_rewriter/line_rewrite.hpp"

#include <optional>

namespace jc::config {
namespace {

// Folds ASCII letters only and ignores the locale, so bytes of multi-byte characters compare
// exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first match of `pattern` in `text` at or after `from`, ignoring letter case.
size_t findNoCase(std::string_view text, std::string_view pattern, size_t from) {
    // An empty pattern finds nothing, so an empty separator leaves a line without a value instead
    // of matching at every position.
    if (pattern.empty() || pattern.size() > text.size()) return std::string_view::npos;
    for (size_t i = from; i + pattern.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < pattern.size() && lower(text[i + k]) == lower(pattern[k])) ++k;
        if (k == pattern.size()) return i;
    }
    return std::string_view::npos;
}

// Offsets into the line, with end one past the value's last byte. For k="ab" with marker k and a
// quote on both sides, start is 3 and end is 5; equal offsets mean an empty value, which can still
// be replaced.
struct Span {
    size_t start, end;
};

// Where the value of a delimiter rewrite sits in the line, if it has one.
std::optional<Span> delimitedValue(std::string_view line, std::string_view marker, std::string_view open,
                                   std::string_view close) {
    const size_t at = marker.empty() ? std::string_view::npos : line.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    // Searching from the end of the marker skips delimiters that stand before it on the line.
    const size_t opened = line.find(open, at + marker.size());
    if (opened == std::string_view::npos) return std::nullopt;
    const size_t start = opened + open.size();
    const size_t closed = line.find(close, start);
    if (closed == std::string_view::npos) return std::nullopt;
    return Span{start, closed};
}

// The four leading spaces are part of the key, which is compared whole.
constexpr std::string_view kAndroidKey = "    Android";
constexpr std::string_view kApplicationIdentifier = "applicationIdentifier";

}  // namespace

// The returned lines are views into the caller's text, which must outlive them. An empty file
// gives no lines, and a final line break does not add an empty one.
std::vector<Line> splitLines(std::string_view file) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < file.size()) {
        const size_t end = file.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({file.substr(start), {}});
            break;
        }
        // A "\r\n" pair is one ending: in "a\r\nb" the break is at 1, its size is 2 and the next
        // line starts at 3. Taking the two bytes separately would add an empty line between them,
        // which would then be the previous line for b.
        const size_t endingSize = file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n' ? 2 : 1;
        lines.push_back({file.substr(start, end - start), file.substr(end, endingSize)});
        start = end + endingSize;
    }
    return lines;
}

std::string replaceDelimited(std::string_view line, std::string_view marker, std::string_view open,
                             std::string_view close, std::string_view value) {
    const std::optional<Span> span = delimitedValue(line, marker, open, close);
    if (!span) return std::string(line);
    std::string out(line.substr(0, span->start));
    out += value;
    // span->end is the position of the closing delimiter, so the delimiter is copied along with
    // the rest.
    out += line.substr(span->end);
    return out;
}

SeparatedLine replaceSeparated(std::string_view line, std::string_view previousLine, std::string_view separator,
                               std::string_view value) {
    SeparatedLine out{SeparatedLine::Kind::NoValue, std::string(line)};
    const size_t first = findNoCase(line, separator, 0);
    if (first == std::string_view::npos) return out;
    const size_t valueStart = first + separator.size();
    // A second separator ends the value: "a: b: c" with ": " has its value from 3 to 4, and
    // writing X gives "a: X: c".
    size_t valueEnd = findNoCase(line, separator, valueStart);
    if (valueEnd == std::string_view::npos) valueEnd = line.size();
    const std::string_view key = line.substr(0, first);
    // Tested before the empty-value check, so an unrelated Android entry with no value is skipped
    // and does not stop the whole file.
    if (key == kAndroidKey && previousLine.find(kApplicationIdentifier) == std::string_view::npos) {
        out.kind = SeparatedLine::Kind::Skipped;
        return out;
    }
    if (valueEnd == valueStart) {
        out.kind = SeparatedLine::Kind::EmptyValue;
        return out;
    }
    out.kind = SeparatedLine::Kind::Rewritten;
    out.line = std::string(line.substr(0, valueStart));
    out.line += value;
    out.line += line.substr(valueEnd);
    return out;
}

Rewrite rewriteDelimited(std::string_view file, std::string_view marker, std::string_view open, std::string_view close,
                         std::string_view value) {
    Rewrite out;
    out.text.reserve(file.size() + value.size());
    for (const Line& l : splitLines(file)) {
        if (!marker.empty() && l.text.find(marker) != std::string_view::npos) {
            // A line with the marker but without both delimiters is copied as it is and not
            // counted, which lets the caller tell a match from a rewrite.
            out.rewritten += delimitedValue(l.text, marker, open, close) ? 1 : 0;
            out.text += replaceDelimited(l.text, marker, open, close, value);
        } else {
            out.text += l.text;
        }
        out.text += l.ending;
    }
    return out;
}

Rewrite rewriteSeparated(std::string_view file, std::string_view marker, std::string_view separator,
                         std::string_view value) {
    Rewrite out;
    out.text.reserve(file.size() + value.size());
    // Owns its text, since the line before may be a rewritten one that is not part of the input.
    std::string previous;
    int number = 0;
    for (const Line& l : splitLines(file)) {
        ++number;
        std::string current(l.text);
        if (!marker.empty() && l.text.find(marker) != std::string_view::npos) {
            SeparatedLine s = replaceSeparated(l.text, previous, separator, value);
            if (s.kind == SeparatedLine::Kind::EmptyValue) {
                // The text built so far is dropped, so a caller cannot mistake half a file for a
                // result.
                out.text.clear();
                out.rewritten = 0;
                out.error = "line " + std::to_string(number) + " (\"" + current + "\") has an empty value";
                return out;
            }
            out.rewritten += s.kind == SeparatedLine::Kind::Rewritten ? 1 : 0;
            current = std::move(s.line);
        }
        out.text += current;
        out.text += l.ending;
        // Moved only after current has been appended, and done for lines without the marker too,
        // because the applicationIdentifier line is normally one of those.
        previous = std::move(current);
    }
    return out;
}

}  // namespace jc::config
