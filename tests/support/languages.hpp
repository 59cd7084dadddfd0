#pragma once
// Which language a text a player reads is in, for the tests that hold each build to one.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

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

// The names printed on a keyboard's keys, which read the same in every language: a lone capital
// letter (W, A), a function key (F5), and the few words keys carry ("Esc 键").
inline bool isKeyCap(std::string_view word) {
    static constexpr std::string_view kWords[] = {"Esc", "Tab", "Home", "End", "Ctrl", "Shift", "Alt"};
    if (word.size() == 1) return word[0] >= 'A' && word[0] <= 'Z';
    if (word.size() <= 3 && word[0] == 'F' &&
        std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// Latin letters outside the few captions that are symbols (the pause bars and the close cross)
// and the names of keys.
inline bool hasLatin(const std::string& s) {
    if (s == "II" || s == "X") return false;
    const auto latin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (size_t i = 0; i < s.size();) {
        if (!latin(s[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < s.size() && (latin(s[end]) || (s[end] >= '0' && s[end] <= '9'))) ++end;
        if (!isKeyCap(std::string_view(s).substr(i, end - i))) return true;
        i = end;
    }
    return false;
}

}  // namespace jc::test
