#pragma once
// The save file's text format, private to the store. The format is described for players and
// programmers in docs/save_file.md; keep the two in step.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace jc::save_format {

using Values = std::map<std::string, int, std::less<>>;

// The first line of every save file; the number is the format version.
inline constexpr std::string_view kHeader = "jinglecart-save 1";

struct Decoded {
    Values values;
    std::string error;  // empty when the text is a good save file; else what is wrong, in words
    bool ok() const { return error.empty(); }
};

// Writes the values as a complete save file, keys in sorted order, ending with its checksum.
std::string encode(const Values& values);
// The bytes encode() spends on one key=value line, and on the rest of a file (its header,
// comment and checksum line): encode(values).size() is the second plus the first of every value.
std::size_t lineBytes(std::string_view key, int value);
std::size_t frameBytes();
// The same format under another first line (the settings file's), with `comment` on its second.
std::string encode(const Values& values, std::string_view header, std::string_view comment);
// Reads a complete save file; any flaw (cut short, garbage, wrong checksum, bad value, duplicate key) is an error.
Decoded decode(std::string_view text);
// The same for a file of that format under another first line.
Decoded decode(std::string_view text, std::string_view header);
// The standard CRC-32 (the one zip and PNG use) of the bytes.
std::uint32_t crc32(std::string_view bytes);
// A key as it stands in the file: '\', '=', a leading '#' and bytes outside printable ASCII are escaped.
std::string escapeKey(std::string_view key);

}  // namespace jc::save_format
