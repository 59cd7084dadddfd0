#pragma once
// Which language a text a player reads is in, for the tests that hold each build to one.
#include <algorithm>
#include <string>

namespace jc::test {

// Chinese characters and punctuation (U+3000 to U+9FFF, U+FF00 to U+FFEF) by their UTF-8 lead bytes.
inline bool hasCjk(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b >= 0xE3 && b <= 0xE9) return true;
        if (b == 0xEF && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xBC) return true;
    }
    return false;
}

// Latin letters outside the few captions that are symbols: the pause bars and the close cross.
inline bool hasLatin(const std::string& s) {
    if (s == "II" || s == "X") return false;
    return std::any_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace jc::test
