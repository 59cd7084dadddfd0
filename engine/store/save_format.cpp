#include "engine/store/save_format.hpp"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace jc::save_format {
namespace {

constexpr std::string_view kChecksumPrefix = "checksum ";
constexpr std::string_view kVersionPrefix = "jinglecart-save ";
// Keys quoted in error messages are cut to this length so one bad line cannot flood the log.
constexpr size_t kQuotedKeyLength = 40;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendHexByte(std::string& out, unsigned char b) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", b);
    out += hex;
}

// The key as the file spells it, for a message that ends up on a terminal: control bytes a
// hand-edited or damaged file may hold are shown as \xHH so they cannot drive the terminal.
std::string quoted(std::string_view escapedKey) {
    std::string out(1, '"');
    for (char ch : escapedKey.substr(0, kQuotedKeyLength)) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F) {
            appendHexByte(out, b);
        } else {
            out += ch;
        }
    }
    if (escapedKey.size() > kQuotedKeyLength) out += "...";
    out += '"';
    return out;
}

std::string lineError(size_t lineNo, const std::string& what) { return "line " + std::to_string(lineNo) + ": " + what; }

struct KeyParse {
    std::string key;
    size_t valueStart = 0;  // index just past the '=' that ends the key
    std::string error;
};

// Reads an escaped key up to the first '=' that is not escaped.
KeyParse parseKey(std::string_view line) {
    KeyParse out;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '=') {
            out.valueStart = i + 1;
            return out;
        }
        if (c != '\\') {
            out.key += c;
            continue;
        }
        char e = i + 1 < line.size() ? line[++i] : '\0';
        if (e == '\\' || e == '=' || e == '#') {
            out.key += e;
        } else if (e == 'x' && i + 2 < line.size() && hexDigit(line[i + 1]) >= 0 && hexDigit(line[i + 2]) >= 0) {
            out.key += static_cast<char>(hexDigit(line[i + 1]) * 16 + hexDigit(line[i + 2]));
            i += 2;
        } else {
            out.error = "the key has a broken escape (a backslash must be followed by \\, =, # or xHH)";
            return out;
        }
    }
    out.error = "there is no '=' between key and value";
    return out;
}

std::optional<std::uint32_t> parseChecksum(std::string_view digits) {
    if (digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    // zlib's CRC-32 (the one of zip and PNG) takes at most a uInt of bytes a call.
    uLong c = ::crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        const size_t n = std::min<size_t>(bytes.size(), 1u << 30);
        c = ::crc32(c, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
        bytes.remove_prefix(n);
    }
    return static_cast<std::uint32_t>(c);
}

std::string escapeKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        auto b = static_cast<unsigned char>(key[i]);
        if (b == '\\' || b == '=' || (b == '#' && i == 0)) {
            out += '\\';
            out += static_cast<char>(b);
        } else if (b < 0x20 || b >= 0x7F) {
            appendHexByte(out, b);
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

std::size_t lineBytes(std::string_view key, int value) {
    return escapeKey(key).size() + 2 + std::to_string(value).size();  // '=' and the line break
}

std::size_t frameBytes() {
    static const std::size_t bytes = encode({}).size();
    return bytes;
}

std::string encode(const Values& values) {
    return encode(values, kHeader,
                  "Jingle Cart saved progress: one key=value per line. The last line is a CRC-32 of all above it.");
}

std::string encode(const Values& values, std::string_view header, std::string_view comment) {
    std::string text;
    text.reserve(64 + values.size() * 24);
    text += header;
    text += "\n# ";
    text += comment;
    text += '\n';
    for (const auto& [key, value] : values) {
        text += escapeKey(key);
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    char sum[32];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(crc32(text)));
    text += kChecksumPrefix;
    text += sum;
    text += '\n';
    return text;
}

namespace {

// What is wrong with the file's first line, or "" when it is `expected`.
std::string headerError(std::string_view header, std::string_view expected) {
    if (header.size() == expected.size() + 1 && header.substr(0, expected.size()) == expected &&
        header.back() == '\r') {
        // A text editor or a copy through another system gave the lines Windows endings.
        return "its lines end in CR LF (Windows line endings) instead of LF alone, as a save file's must";
    }
    if (header == expected) return {};
    if (expected == kHeader && header.substr(0, kVersionPrefix.size()) == kVersionPrefix && header.size() <= 32)
        return "it is in save format " + std::string(header.substr(kVersionPrefix.size())) +
               ", which this version of the game does not read";
    return "it is not a Jingle Cart " + std::string(expected == kHeader ? "save" : "settings") +
           " file (its first line is not \"" + std::string(expected) + "\")";
}

// Where the checksum line starts, once it is found to close the file and to match all above
// it; else says what is wrong in `error`.
size_t checksumLineStart(std::string_view text, size_t headerEnd, std::string& error) {
    const char* cutShort = "the file is cut short (it does not end with its checksum line)";
    if (text.back() != '\n') {
        error = cutShort;
        return 0;
    }
    size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    std::string_view last = text.substr(lastStart, text.size() - 1 - lastStart);
    if (lastStart <= headerEnd || last.substr(0, kChecksumPrefix.size()) != kChecksumPrefix) {
        error = cutShort;
        return 0;
    }
    auto stored = parseChecksum(last.substr(kChecksumPrefix.size()));
    if (!stored) {
        error = "its checksum line is damaged";
    } else if (*stored != crc32(text.substr(0, lastStart))) {
        error = "its checksum does not match its contents (the file was damaged or edited)";
    }
    return lastStart;
}

// Reads one "key=value" line into `out.values`, or returns what is wrong with it.
std::string readValueLine(std::string_view line, Decoded& out) {
    if (line.back() == '\r') return "the line ends in CR LF (a Windows line ending) instead of LF alone";
    KeyParse key = parseKey(line);
    if (!key.error.empty()) return key.error;
    std::string_view digits = line.substr(key.valueStart);
    std::string_view shownKey = line.substr(0, key.valueStart - 1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) return "the value of " + quoted(shownKey) + " is out of range";
    if (ec != std::errc() || ptr != digits.data() + digits.size())
        return "the value of " + quoted(shownKey) + " is not a whole number";
    if (!out.values.emplace(std::move(key.key), value).second) return "the key " + quoted(shownKey) + " appears twice";
    return {};
}

// Reads the text into `out.values`, or says what is wrong in `out.error` (values half read then).
void decodeInto(std::string_view text, std::string_view expected, Decoded& out) {
    if (text.empty()) {
        out.error = "the file is empty";
        return;
    }
    size_t headerEnd = text.find('\n');
    out.error = headerError(text.substr(0, headerEnd), expected);
    if (!out.error.empty()) return;
    size_t lastStart = checksumLineStart(text, headerEnd, out.error);
    if (!out.error.empty()) return;

    size_t lineNo = 1;
    for (size_t pos = headerEnd + 1; pos < lastStart;) {
        size_t end = text.find('\n', pos);
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        std::string problem = readValueLine(line, out);
        if (!problem.empty()) {
            out.error = lineError(lineNo, problem);
            return;
        }
    }
}

}  // namespace

Decoded decode(std::string_view text) { return decode(text, kHeader); }

Decoded decode(std::string_view text, std::string_view header) {
    Decoded out;
    decodeInto(text, header, out);
    // A refused file gives nothing: no caller can mistake part of it for the whole.
    if (!out.ok()) out.values.clear();
    return out;
}

}  // namespace jc::save_format
