#pragma once
// The text work of the build configuration rewriter: finding the lines a marker names and
// replacing only the value part of each, in two forms. A delimiter rewrite replaces the text
// between an opening and a closing delimiter after the marker (`android:value="...">` in the
// manifest); a separator rewrite replaces what follows `key: ` in a settings line. No file is
// touched here, so the whole file is rewritten in memory first and written once, or not at all.
#include <string>
#include <string_view>
#include <vector>

namespace jc::config {

// One line of a file and the line ending that followed it ("\r\n", "\n", "\r", or none for a
// last line without one). Joining text + ending of every line gives the file back byte for byte.
struct Line {
    std::string_view text;
    std::string_view ending;
};
std::vector<Line> splitLines(std::string_view file);

// The line with the value after the first `marker` replaced: after the marker, the first `open`;
// after that, the first `close`; the text between them becomes `value`. A line missing the
// marker or either delimiter comes back unchanged.
std::string replaceDelimited(std::string_view line, std::string_view marker, std::string_view open,
                             std::string_view close, std::string_view value);

// A settings line split at its separator (matched without regard to letter case).
struct SeparatedLine {
    enum class Kind {
        NoValue,     // fewer than two pieces: left as it is
        Skipped,     // a "    Android" entry that is not the application identifier's
        EmptyValue,  // would be rewritten, but its current value is empty
        Rewritten,
    } kind = Kind::NoValue;
    std::string line;
};
// The key is the text before the first separator, the current value the text up to the next
// one (or the end). Only the current value is replaced; key, separator and whatever follows stay.
// A key of exactly "    Android" is rewritten only when `previousLine` holds
// "applicationIdentifier", so the package id goes to the one entry under that key.
SeparatedLine replaceSeparated(std::string_view line, std::string_view previousLine, std::string_view separator,
                               std::string_view value);

// A whole file rewritten: its new text, how many lines were rewritten, or why nothing was.
struct Rewrite {
    std::string text;
    int rewritten = 0;
    std::string error;  // non-empty: the file must be left as it was
};
// Every line holding `marker` gets replaceDelimited.
Rewrite rewriteDelimited(std::string_view file, std::string_view marker, std::string_view open, std::string_view close,
                         std::string_view value);
// Every line holding `marker` gets replaceSeparated, each with the line before it (as rewritten)
// as its previous line. A matching line with an empty current value stops it with an error.
Rewrite rewriteSeparated(std::string_view file, std::string_view marker, std::string_view separator,
                         std::string_view value);

}  // namespace jc::config
