/*
 * Decodes screenshots into RGBA pixels and measures them, so tests can judge a picture without a
 * reference image. The shares look at a box in window pixels, and callerLineBox finds such a box
 * by building the level scene itself. levelOneReplay scripts a run that takes two screenshots, and
 * expectCallPanelThenDriving checks that pair.
 */
#include "support/picture.hpp"

#include "frontend/ui/ui_scale.hpp"
#include "game/state/save_keys.hpp"
#include "game/state/scene_names.hpp"
#include "platform/host/scripted_host.hpp"
#include "scenes/scenes.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace jc::test {
namespace {

// Takes over the decoder's buffer: the pixels are copied and the buffer freed here. A failed
// decode gives a default Picture.
Picture fromStb(unsigned char* data, int width, int height) {
    Picture p;
    if (!data) return p;
    p.width = width;
    p.height = height;
    p.rgba.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace

Picture Picture::load(const std::filesystem::path& file) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for four channels whatever the file holds, which the pixel indexing relies
    // on; n receives the file's own count.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    return fromStb(data, w, h);
}

Picture Picture::decode(const std::string& bytes) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &n, 4);
    return fromStb(data, w, h);
}

// Does no range check, so callers keep x and y inside the picture. In a picture 1280 wide, pixel
// (10, 2) starts at byte (2 * 1280 + 10) * 4 = 10280.
float Picture::luminance(int x, int y) const {
    const unsigned char* px = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return 0.299f * px[0] + 0.587f * px[1] + 0.114f * px[2];
}

float Picture::spread() const {
    double sum = 0, sq = 0;
    const double n = static_cast<double>(width) * height;
    if (n <= 0) return 0.0f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double l = luminance(x, y);
            sum += l;
            sq += l * l;
        }
    // Standard deviation as the mean of squares less the squared mean. Half the pixels at 0 and
    // half at 200 give 20000 - 10000, so 100; one flat colour gives about 0. Rounding can push the
    // difference just below zero, hence the max before the root.
    return static_cast<float>(std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n))));
}

float Picture::brightShare(const Rect& box) const {
    int bright = 0, all = 0;
    // Edges are cut to whole pixels and the far one is left out: x 10.6 with width 5 covers
    // columns 10 to 14.
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            // Pixels outside the picture count in neither number, so a box partly off the edge is
            // judged by its visible part.
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            ++all;
            bright += luminance(x, y) > 200.0f ? 1 : 0;
        }
    return all ? static_cast<float>(bright) / static_cast<float>(all) : 0.0f;
}

float Picture::goldShare(const Rect& box) const {
    int gold = 0, all = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const unsigned char* px =
                &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            ++all;
            // Strong red and green with little blue: (255, 200, 40) counts, while white fails on
            // its blue.
            gold += px[0] > 200 && px[1] > 160 && px[2] < 100 ? 1 : 0;
        }
    return all ? static_cast<float>(gold) / static_cast<float>(all) : 0.0f;
}

// Sets its own host as the current one and leaves none at the end, so it must not be called in the
// middle of another run.
Rect callerLineBox() {
    ScriptedHost host;
    HostApp::setCurrent(&host);
    Rect box;
    {
        // The inner block destroys the engine while its host is still current.
        Engine engine;
        registerGameScenes(engine);
        engine.store().setInt(keys::kMode, 1);
        engine.store().setInt(keys::kLevelIndex, 1);
        engine.loadSceneNow(scenes::kLevel);
        GameObject* label = engine.activeScene()->findPath("Canvas/CallPanel/Card/CallingKid");
        const glm::ivec2 window(1280, 720);
        // With no such label the box stays as it was made, which the caller's width check is there
        // to catch.
        if (label) box = windowBox(*label, window, uiScaleFactor(window), kHostBandHeight);
    }
    HostApp::setCurrent(nullptr);
    return box;
}

std::string levelOneReplay(const std::string& callShot, const std::string& driveShot) {
    // Each line is a frame number and an action. The call is shot at 510, before the answer at
    // 520; the drive is shot at 790, between Race's press at 525 and its release at 810.
    return "# menu at frame ~51, the level 2 s after the press, the ring 6 s into the level\n"
           "60 press Canvas/MenuPanel/Play\n"
           "70 press Canvas/CartSelectionPanel/SelectBtn\n"
           "80 press Canvas/ModeSelection/Mode1\n"
           "90 press Canvas/LevelSelectionPanel/Levels/Level1\n"
           "510 screenshot " +
           callShot +
           "\n"
           "520 press Canvas/CallPanel/Card/Answer\n"
           "525 press Canvas/GamePlayPanel/Race\n"
           "650 axis HControls Horizontal 0.5\n"
           "790 screenshot " +
           driveShot +
           "\n"
           "810 release Canvas/GamePlayPanel/Race\n";
}

void expectCallPanelThenDriving(const Picture& call, const Picture& drive) {
    // The caller's box is worked out for a 1280 by 720 window, so another size would measure the
    // wrong pixels.
    ASSERT_EQ(call.width, 1280);
    ASSERT_EQ(call.height, 720);
    ASSERT_EQ(drive.width, 1280);
    EXPECT_GT(call.spread(), 20.0f);
    EXPECT_GT(drive.spread(), 20.0f);

    const Rect caller = callerLineBox();
    ASSERT_GT(caller.width, 100.0f);
    // White glyphs on the dark call card: many bright pixels there with the panel up, and the
    // same box looks different once the call is answered.
    EXPECT_GT(call.brightShare(caller), 0.04f);
    EXPECT_NE(call.brightShare(caller), drive.brightShare(caller));
}

}  // namespace jc::test
