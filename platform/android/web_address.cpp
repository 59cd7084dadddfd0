/*
 * Checks whether a web address may be opened and makes any address fit for a log line. The two
 * functions are independent: the check reads the raw bytes and changes nothing, and the printable
 * form also accepts addresses the check refuses.
 */
#include "platform/android/web_address.hpp"

#include <cctype>
#include <cstdio>

namespace jc {

namespace {
// Only s is lowered, so prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool isOpenableWebAddress(std::string_view url) {
    if (url.size() > 2048) return false;
    size_t rest;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::string printableAddress(std::string_view url) {
    std::string out;
    // The cut counts input bytes. An escape turns one byte into four characters, so the result can
    // be longer than 200.
    for (char ch : url.substr(0, 200)) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    if (url.size() > 200) out += "...";
    return out;
}

}  // namespace jc
