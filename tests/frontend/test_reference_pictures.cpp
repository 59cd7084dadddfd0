// The likeness measure the README's screens are checked with: small look changes keep a picture
// above the bar, a blank or broken screen, or another screen, fall below it. The cases are made
// from the stored pictures themselves.
#include "support/reference_pictures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace jc::test {
namespace {

// A copy of `p` with `change` applied to every pixel (x, y, its rgba).
Picture changed(Picture p, const std::function<void(int, int, unsigned char*)>& change) {
    // The picture is taken by value, so the caller's stays untouched while the copy is overwritten
    // in place, row by row from the left. A change that needs a neighbouring pixel must therefore
    // read it from the source picture.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            change(x, y, &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4]);
    return p;
}

// Holds a channel at the ends of its range instead of letting it wrap: 250 + 12 gives 255, where a
// plain cast would give 6.
unsigned char clampByte(int v) { return static_cast<unsigned char>(std::clamp(v, 0, 255)); }

TEST(ReferencePictures, SmallLookChangesPassAndBrokenScreensFail) {
    const Picture menu = Picture::load(referencePicture("menu"));
    const Picture delivery = Picture::load(referencePicture("delivery"));
    // The cases below rely on this width: the shift steps through rows of 1280 pixels, and the
    // repainted areas are given in pixels.
    ASSERT_EQ(menu.width, 1280);
    ASSERT_EQ(delivery.width, 1280);
    struct Case {
        const char* what;
        Picture picture;
        bool passes;
    };
    const Case cases[] = {
        {"the same picture", menu, true},
        {"a little brighter",
         changed(menu,
                 [](int, int, unsigned char* px) {
                     for (int c = 0; c < 3; ++c) px[c] = clampByte(px[c] + 12);
                 }),
         true},
        {"falling snow over it",
         changed(menu,
                 [](int x, int y, unsigned char* px) {
                     // 7919 is no multiple of 97, so in each row one pixel in 97 turns white, and
                     // the y term shifts the pattern from row to row.
                     if ((x * 7919 + y * 104729) % 97 == 0)
                         for (int c = 0; c < 3; ++c) px[c] = 250;
                 }),
         true},
        {"everything moved 3 pixels right",
         changed(menu,
                 [&](int x, int y, unsigned char* px) {
                     const int from = std::max(0, x - 3);
                     // Read from the untouched menu: in the half-shifted copy x = 3 would take
                     // pixel 0, x = 6 would take that again, and the whole row would end in one
                     // colour.
                     const unsigned char* src =
                         &menu.rgba[(static_cast<size_t>(y) * 1280 + static_cast<size_t>(from)) * 4];
                     for (int c = 0; c < 3; ++c) px[c] = src[c];
                 }),
         true},
        {"a button repainted",
         changed(menu,
                 [](int x, int y, unsigned char* px) {
                     // 199 by 79 pixels, under 2% of a 1280x720 picture.
                     if (x > 540 && x < 740 && y > 560 && y < 640) {
                         px[0] = 230;
                         px[1] = 120;
                         px[2] = 40;
                     }
                 }),
         true},
        {"blank", changed(menu, [](int, int, unsigned char* px) { px[0] = px[1] = px[2] = 0; }), false},
        {"one colour",
         changed(menu,
                 [](int, int, unsigned char* px) {
                     px[0] = 40;
                     px[1] = 60;
                     px[2] = 110;
                 }),
         false},
        {"the 3D scene not drawn",
         changed(menu,
                 [](int x, int y, unsigned char* px) {
                     // 699 by 409 pixels, about 31% of a 1280x720 picture.
                     if (x > 300 && x < 1000 && y > 150 && y < 560) px[0] = px[1] = px[2] = 30;
                 }),
         false},
        {"another screen", delivery, false},
    };
    for (const Case& c : cases) {
        const float likeness = pictureLikeness(c.picture, menu);
        if (c.passes)
            EXPECT_GE(likeness, kLikenessBar) << c.what;
        else
            EXPECT_LT(likeness, kLikenessBar) << c.what;
    }
    // A picture with no pixels scores exactly zero.
    EXPECT_EQ(pictureLikeness(Picture{}, menu), 0.0f);
}

}  // namespace
}  // namespace jc::test
