#pragma once
// Screenshots of the game read back for checks: is it a real picture, and is there text where
// the scene puts a label.
#include "engine/engine.hpp"
#include "support/screen_box.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace jc::test {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // Empty (width 0) when the file or bytes are not an image.
    static Picture load(const std::filesystem::path& file);
    static Picture decode(const std::string& bytes);
    float luminance(int x, int y) const;
    // Spread of brightness over the whole picture: 0 for a blank one.
    float spread() const;
    // Share of bright pixels inside a box given from the top-left.
    float brightShare(const Rect& box) const;
    // Share of gold pixels (the coin count's colour) inside a box given from the top-left.
    float goldShare(const Rect& box) const;
};
// The caller line's box on the call panel of delivery level 1 in a 1280×720 window, from the level
// scene the game builds.
Rect callerLineBox();

// The replay both window tests play: through the start-up chain and the menu into delivery level
// 1, a screenshot at the call panel, answer, drive and steer, a screenshot on the road.
std::string levelOneReplay(const std::string& callShot, const std::string& driveShot);
// Checks the two screenshots of that replay (1280×720): real pictures, and the caller line laid
// out on the call card, gone once the call is answered.
void expectCallPanelThenDriving(const Picture& call, const Picture& drive);

}  // namespace jc::test
