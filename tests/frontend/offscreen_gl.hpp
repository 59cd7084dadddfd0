#pragma once

#include "frontend/drawing_kit.hpp"
#include "frontend/gl/gl_window.hpp"
#include "frontend/gl/screenshot.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace jc::test {

// The offscreen GL window the drawing tests share, or null (the test then skips) where no
// context can be made. It stays open for the whole run: the GL driver keeps a few bytes of
// its own for every context it closes, which the leak checker would blame on the test.
// JC_GL=es in the environment runs the same tests on an OpenGL ES 3.0 context.
inline GlWindow* offscreenWindow() {
    static GlWindow* shared = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WindowConfig config;
        config.vsync = false;
        config.hidden = true;
        std::string error;
        return GlWindow::open(config, &error).release();
    }();
    if (shared) shared->makeCurrent();
    return shared;
}

// Saves a picture where a person can look at it when JC_TEST_PICTURES names a folder.
inline void keepPicture(const Bitmap& image, const std::string& name) {
    const char* dir = std::getenv("JC_TEST_PICTURES");
    if (!dir) return;
    std::string error;
    writePng(std::string(dir) + "/" + name, image, &error);
}

// How many distinct colours, quantised to 4 bits a channel, the picture holds.
inline int distinctColours(const Bitmap& image) {
    std::vector<bool> seen(4096, false);
    int count = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const int key = (image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 | (image.rgba[i + 2] >> 4);
        if (!seen[static_cast<size_t>(key)]) {
            seen[static_cast<size_t>(key)] = true;
            ++count;
        }
    }
    return count;
}

}  // namespace jc::test

#define JC_REQUIRE_GL(window) \
    if (!(window)) GTEST_SKIP() << "no OpenGL context can be created here"

namespace jc::test {

// A fixture with the shared window and a fresh drawing kit for each test.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = offscreenWindow();
        JC_REQUIRE_GL(window);
        std::string error;
        kit = DrawingKit::create(*window, &error);
        ASSERT_TRUE(kit) << error;
    }

    GlWindow* window = nullptr;
    std::unique_ptr<DrawingKit> kit;
};

}  // namespace jc::test
