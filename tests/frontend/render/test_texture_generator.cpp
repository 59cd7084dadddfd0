/*
 * Draws bitmaps on the CPU through texgen and reads their texels back, so these tests need no
 * drawing kit. A table of makers covers the size and the variety of colours of each picture, and
 * two further tests sample chosen texels to pin down layout: which cell takes which colour, where
 * an arrow's tip lies and which parts of a panel are clear.
 */
#include "frontend/render/texture_generator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace jc {
namespace {

TEST(TextureGenerator, EveryTextureHasItsSizeAndIsNotFlatWhereItShouldNotBe) {
    struct Case {
        const char* name;
        std::function<Bitmap()> make;
        int width, height;
        // A lower bound, not an exact count: blended edges may add shades, while a picture that
        // came out flat has 1 colour and fails wherever 2 or more are asked.
        size_t minColours;
    };
    const Case cases[] = {
        {"solid",
         [] {
             return texgen::solid(8, {10, 20, 30, 255});
         },
         8, 8, 1},
        {"checker",
         [] {
             return texgen::checker(64, 4, {0, 0, 0, 255}, {255, 255, 255, 255});
         },
         64, 64, 2},
        {"stripes",
         [] {
             return texgen::stripes(64, 4, {255, 0, 0, 255}, {255, 255, 255, 255});
         },
         64, 64, 2},
        {"arrow",
         [] {
             return texgen::arrowSign(128, 64, {0, 80, 200, 255}, {255, 255, 255, 255});
         },
         128, 64, 2},
        {"snow", [] { return texgen::snow(64, 1); }, 64, 64, 4},
        {"road", [] { return texgen::roadMarkings(128); }, 128, 128, 4},
        {"rounded",
         [] {
             return texgen::roundedRect(64, 32, 10, {255, 255, 255, 255});
         },
         64, 32, 2},
        {"star",
         [] {
             return texgen::star(64, {255, 220, 0, 255});
         },
         64, 64, 2},
        {"coin", [] { return texgen::coin(64); }, 64, 64, 3},
        {"zero size",
         [] {
             // A size of zero must still give a usable bitmap: one texel, not an empty image.
             return texgen::checker(0, 0, {0, 0, 0, 255}, {255, 255, 255, 255});
         },
         1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap image = c.make();
        EXPECT_EQ(image.width, c.width) << c.name;
        EXPECT_EQ(image.height, c.height) << c.name;
        std::set<uint32_t> colours;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const glm::u8vec4 p = image.at(x, y);
                // Red is widened before its shift, since 128 or more shifted by 24 would overflow
                // a signed int. Alpha is part of the key, so clear and opaque white count as two
                // colours; {10, 20, 30, 255} packs to 0x0A141EFF.
                colours.insert(static_cast<uint32_t>(p.r) << 24 | p.g << 16 | p.b << 8 | p.a);
            }
        EXPECT_GE(colours.size(), c.minColours) << c.name;
    }
}

TEST(TextureGenerator, CheckerAlternatesCells) {
    const Bitmap img = texgen::checker(8, 2, {0, 0, 0, 255}, {255, 255, 255, 255});
    // Eight texels over 2 cells make cells 4 wide: (4, 0) lies in cell (1, 0), an odd sum and so
    // the second colour, and (4, 4) in cell (1, 1), even again.
    EXPECT_EQ(img.at(0, 0).r, 0);
    EXPECT_EQ(img.at(4, 0).r, 255);
    EXPECT_EQ(img.at(4, 4).r, 0);
}

// The arrow points toward +u: along a row through the middle, each chevron's ink starts at
// its back edge and its tip is the rightmost inked texel of its half.
TEST(TextureGenerator, ArrowPointsRightAndRoundedCornersAreSeeThrough) {
    const Bitmap arrow = texgen::arrowSign(128, 64, {0, 0, 0, 255}, {255, 255, 255, 255});
    int tipRow = -1, tipX = -1;
    // Only the left half is scanned, to keep to one chevron. The strict comparison keeps the first
    // row that reaches furthest right, so a tip two rows thick reports its upper row, within the
    // tolerance of 2.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (arrow.at(x, y).r > 128 && x > tipX) {
                tipX = x;
                tipRow = y;
            }
    EXPECT_NEAR(tipRow, 32, 2) << "the tip sits on the middle row";

    const Bitmap panel = texgen::roundedRect(64, 64, 16, {255, 255, 255, 255});
    EXPECT_EQ(panel.at(0, 0).a, 0);
    EXPECT_EQ(panel.at(32, 32).a, 255);
    // The middle of the top edge is opaque, so only the corners are cut away.
    EXPECT_EQ(panel.at(32, 0).a, 255);
}

}  // namespace
}  // namespace jc
