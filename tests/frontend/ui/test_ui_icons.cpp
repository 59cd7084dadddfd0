// The game's own icons, drawn in code: each a shape of its own with smooth edges, and every
// picture a scene may name is in the atlas.
#include "frontend/ui/ui_icons.hpp"

#include "frontend/offscreen_gl.hpp"
#include "game/state/picture_names.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace jc {
namespace {

float inkShare(const Bitmap& image) {
    double sum = 0.0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) sum += image.rgba[i];
    return static_cast<float>(sum / (255.0 * image.width * image.height));
}

int softPixels(const Bitmap& image) {
    int soft = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) soft += image.rgba[i] > 20 && image.rgba[i] < 235;
    return soft;
}

// How much two icons' shapes differ: the share of the square where one has ink and the other not.
float difference(const Bitmap& a, const Bitmap& b) {
    double sum = 0.0;
    for (size_t i = 3; i < a.rgba.size(); i += 4) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return static_cast<float>(sum / (255.0 * a.width * a.height));
}

TEST(UiIcons, EachIconIsASmoothShapeOfItsOwn) {
    std::vector<std::pair<std::string_view, Bitmap>> drawn;
    for (const std::string_view name : pictures::kAll) {
        Bitmap image = icons::draw(name, 48);
        if (!image.empty()) drawn.emplace_back(name, std::move(image));
    }
    ASSERT_GE(drawn.size(), 20u) << "the icons are missing from the list";
    for (const auto& [name, image] : drawn) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(image.width, 48);
        // Enough ink to read at a glance, and room round it.
        EXPECT_GT(inkShare(image), 0.08f);
        EXPECT_LT(inkShare(image), 0.7f);
        EXPECT_GT(softPixels(image), 40) << "hard, jagged edges";
        // Nothing touches the square's border, where a neighbour in the atlas would bleed in.
        for (int i = 0; i < 48; ++i)
            for (const glm::ivec2 p : {glm::ivec2(i, 0), glm::ivec2(i, 47), glm::ivec2(0, i), glm::ivec2(47, i)})
                ASSERT_LT(image.at(p.x, p.y).a, 128) << "ink at the border, " << p.x << "," << p.y;
    }
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_GT(difference(drawn[i].second, drawn[j].second), 0.08f)
                << drawn[i].first << " and " << drawn[j].first << " look alike";
    EXPECT_TRUE(icons::draw("ui/no_such_icon", 48).empty());
    // All of them on a dark strip, for a person to look at (JC_TEST_PICTURES=DIR).
    Bitmap sheet(static_cast<int>(drawn.size()) * 56, 56, {30, 40, 70, 255});
    for (size_t k = 0; k < drawn.size(); ++k)
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const int a = drawn[k].second.at(x, y).a;
                const auto v = static_cast<uint8_t>(30 + (255 - 30) * a / 255);
                sheet.set(static_cast<int>(k) * 56 + 4 + x, 4 + y, {v, v, v, 255});
            }
    test::keepPicture(sheet, "ui_icons.png");
}

// A raised button's face is lit from above and its shadow soft all round.
TEST(UiIcons, AButtonFaceIsLitFromAboveOverASoftShadow) {
    const Bitmap face = icons::buttonFace(64, 20);
    EXPECT_GT(face.at(32, 10).r, face.at(32, 54).r);
    EXPECT_EQ(face.at(32, 32).a, 255);
    EXPECT_LT(face.at(0, 0).a, 30) << "the corner is round";
    const Bitmap shadow = icons::softShadow(96, 20, 16);
    EXPECT_EQ(shadow.at(48, 48).a, 255);
    EXPECT_LT(shadow.at(0, 48).a, 8) << "the shadow ends inside its square";
    const int edge = shadow.at(16, 48).a;
    EXPECT_GT(edge, 40);
    EXPECT_LT(edge, 230);
}

using UiPictures = test::DrawingTest;

TEST_F(UiPictures, EveryPictureTheListNamesIsInTheAtlas) {
    for (const std::string_view name : pictures::kAll) EXPECT_TRUE(kit->sprites->find(std::string(name))) << name;
}

}  // namespace
}  // namespace jc
