#include "frontend/render/launcher_icon.hpp"
#include "support/clone_paths.hpp"

#include "frontend/gl/screenshot.hpp"
#include "support/file_bytes.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace jc {
namespace {

const std::filesystem::path kRes = std::filesystem::path(test::androidProjectDir()) / "app/src/main/res";

// The Android project's icons are the generator's, byte for byte, in every density Android asks
// for (tools/launcher_icon writes them again).
TEST(LauncherIcon, TheCommittedIconsAreWhatTheGeneratorDraws) {
    std::set<int> sizes;
    for (const IconDensity& d : launcherIconSizes()) {
        SCOPED_TRACE(d.folder);
        sizes.insert(d.size);
        const auto committed = test::readBytes(kRes / d.folder / "ic_launcher.png");
        EXPECT_TRUE(committed == encodePng(drawLauncherIcon(d.size)))
            << "run build/tools/launcher_icon/launcher_icon android/app/src/main/res";
    }
    EXPECT_EQ(sizes, (std::set<int>{48, 72, 96, 144, 192}));
}

TEST(LauncherIcon, IsAPictureOnARoundedSquare) {
    const Bitmap icon = drawLauncherIcon(96);
    ASSERT_EQ(icon.width, 96);
    // The corners are the home screen's; the middle is the gift, red or gold.
    EXPECT_EQ(icon.at(0, 0).a, 0);
    EXPECT_EQ(icon.at(95, 95).a, 0);
    const glm::u8vec4 middle = icon.at(48, 60);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.r, 150);
    EXPECT_LT(middle.b, 90);
    std::set<uint32_t> colours;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const glm::u8vec4 c = icon.at(x, y);
            colours.insert(c.r << 24 | c.g << 16 | c.b << 8 | c.a);
        }
    EXPECT_GT(colours.size(), 100u);
}

}  // namespace
}  // namespace jc
