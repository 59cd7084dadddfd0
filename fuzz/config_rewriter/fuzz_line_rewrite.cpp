// libFuzzer target for the build configuration rewriter's line rewriting. The input is split at
// its first four NUL bytes into marker, opening delimiter, closing delimiter, new value and the
// file's text. Whatever they hold, both rewrites must keep every line ending, leave every line
// without the marker byte for byte, change only the value inside a delimited line, and an
// empty-value error must come with no text.
#include "tools/config_rewriter/line_rewrite.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace jc::config;

void require(bool ok) {
    if (!ok) __builtin_trap();
}

std::string joined(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines) out.append(l.text).append(l.ending);
    return out;
}

// The rewritten file has the same lines with the same endings; lines without the marker are
// unchanged.
void checkLines(std::string_view before, std::string_view after, std::string_view marker) {
    const std::vector<Line> a = splitLines(before);
    const std::vector<Line> b = splitLines(after);
    require(a.size() == b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        require(a[i].ending == b[i].ending);
        if (marker.empty() || a[i].text.find(marker) == std::string_view::npos) require(a[i].text == b[i].text);
    }
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A separated line keeps its key, its separator and everything after the value.
void checkSeparatedLine(std::string_view line, std::string_view separator, std::string_view value) {
    const SeparatedLine s = replaceSeparated(line, "applicationIdentifier", separator, value);
    if (s.kind != SeparatedLine::Kind::Rewritten) {
        require(s.line == line);
        return;
    }
    const std::string low = lowered(line), sep = lowered(separator);
    const size_t first = low.find(sep);
    require(!sep.empty() && first != std::string::npos);
    const size_t start = first + sep.size();
    size_t end = low.find(sep, start);
    if (end == std::string::npos) end = line.size();
    require(end > start);
    require(s.line.size() == line.size() - (end - start) + value.size());
    require(std::string_view(s.line).substr(0, start) == line.substr(0, start));
    require(std::string_view(s.line).substr(start, value.size()) == value);
    require(std::string_view(s.line).substr(start + value.size()) == line.substr(end));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[5];
    std::string_view rest = input;
    for (int i = 0; i < 4; ++i) {
        const size_t nul = rest.find('\0');
        if (nul == std::string_view::npos) return 0;
        parts[i] = rest.substr(0, nul);
        rest.remove_prefix(nul + 1);
    }
    parts[4] = rest;
    const std::string_view marker = parts[0], open = parts[1], close = parts[2], value = parts[3], file = parts[4];
    const bool plainValue = value.find_first_of("\r\n") == std::string_view::npos;

    require(joined(splitLines(file)) == file);
    for (const Line& l : splitLines(file)) require(l.text.find_first_of("\r\n") == std::string_view::npos);

    const Rewrite delimited = rewriteDelimited(file, marker, open, close, value);
    require(delimited.error.empty());
    if (plainValue) {
        require(splitLines(delimited.text).size() == splitLines(file).size());
        checkLines(file, delimited.text, marker);
    }
    // One line on its own: what is around the value stays.
    const std::string_view line = splitLines(file).empty() ? std::string_view() : splitLines(file)[0].text;
    const std::string one = replaceDelimited(line, marker, open, close, value);
    if (one != line) {
        const size_t at = line.find(marker);
        require(at != std::string_view::npos);
        const size_t start = line.find(open, at + marker.size()) + open.size();
        require(one.compare(0, start, line.substr(0, start)) == 0);
        const size_t end = line.find(close, start);
        require(one.size() == line.size() - (end - start) + value.size());
        require(std::string_view(one).substr(start + value.size()) == line.substr(end));
    }

    checkSeparatedLine(line, open, value);
    const Rewrite separated = rewriteSeparated(file, marker, open, value);
    if (!separated.error.empty()) {
        require(separated.text.empty() && separated.rewritten == 0);
    } else if (plainValue) {
        require(splitLines(separated.text).size() == splitLines(file).size());
        checkLines(file, separated.text, marker);
    }
    return 0;
}
