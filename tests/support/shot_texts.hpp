#pragma once
// The texts a screenshot's text file places: each text's box in the picture (pixels from the
// top-left, the box its letters' ink fills) and the colour its letters are filled with, from the
// file's "@ X Y W H R G B TEXT" lines.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace jc::test {

struct ShotText {
    std::string text;
    int x = 0, y = 0, w = 0, h = 0;
    int r = 0, g = 0, b = 0;
};

inline std::vector<ShotText> shotTexts(const std::filesystem::path& pictureText) {
    std::ifstream in(pictureText);
    std::vector<ShotText> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("@ ")) continue;
        std::istringstream words(line.substr(2));
        ShotText t;
        if (!(words >> t.x >> t.y >> t.w >> t.h >> t.r >> t.g >> t.b)) continue;
        std::getline(words, t.text);
        if (!t.text.empty() && t.text.front() == ' ') t.text.erase(0, 1);
        out.push_back(t);
    }
    return out;
}

inline const ShotText* findShotText(const std::vector<ShotText>& texts, const std::string& text) {
    for (const ShotText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

}  // namespace jc::test
