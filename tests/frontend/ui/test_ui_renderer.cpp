#include "frontend/ui/ui_renderer.hpp"

#include "frontend/gl/renderer.hpp"
#include "frontend/offscreen_gl.hpp"
#include "frontend/render/mesh_builder.hpp"
#include "frontend/render/texture_generator.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>

namespace jc {
namespace {

class UiRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = test::offscreenWindow();
        JC_REQUIRE_GL(window);
        std::string error;
        atlas = std::make_unique<TextureAtlas>();
        font = GlyphCache::open(*atlas, GlyphCache::kDefaultFontPath, GlyphCache::kDefaultFaceIndex, &error);
        if (!font) GTEST_SKIP() << error;
        ui = UiRenderer::create(window->glslPrefix(), *atlas, font.get(), &error);
        ASSERT_TRUE(ui) << error;
        sprites = std::make_unique<SpriteRegistry>(*atlas);
        sprites->addDefaults();
    }

    GlWindow* window = nullptr;
    std::unique_ptr<TextureAtlas> atlas;
    std::unique_ptr<GlyphCache> font;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<SpriteRegistry> sprites;
};

// The self-check of the whole drawing path: boxes seen by a camera, a panel and a Chinese and
// English caption over them, written to a PNG that must show all of it.
TEST_F(UiRendererTest, SceneWithChineseCaptionIsDrawnAndSaved) {
    std::string error;
    auto renderer = Renderer::create(window->glslPrefix(), &error);
    ASSERT_TRUE(renderer) << error;
    const MeshHandle box = renderer->addMesh(MeshBuilder().box(glm::mat4(1.0f)).build());
    const MeshHandle ground = renderer->addMesh(MeshBuilder().plane(glm::mat4(1.0f)).build());
    const TextureHandle snow = renderer->addTexture(texgen::snow(128, 3));
    Frame frame;
    CameraView camera;
    camera.position = {0, 4, -12};
    camera.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -4, 12)), glm::vec3(0, 1, 0));
    frame.cameras.push_back(camera);
    DrawItem floor;
    floor.mesh = ground;
    floor.model = glm::scale(glm::mat4(1.0f), {4, 1, 4});
    floor.material.texture = snow;
    frame.items.push_back(floor);
    const glm::vec4 colours[3] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.6f, 0.2f, 1}, {0.9f, 0.7f, 0.1f, 1}};
    for (int i = 0; i < 3; ++i) {
        DrawItem item;
        item.mesh = box;
        item.model = glm::translate(glm::mat4(1.0f), {static_cast<float>(i - 1) * 3.0f, 1.0f, 0.0f}) *
                     glm::mat4_cast(glm::angleAxis(glm::radians(30.0f * static_cast<float>(i)), glm::vec3(0, 1, 0))) *
                     glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
        item.material.colour = colours[i];
        frame.items.push_back(item);
    }
    const glm::ivec2 size = window->drawableSize();
    renderer->render(frame, size);

    ui->begin(size);
    ui->slicedSprite(ScreenRect{340, 40, 600, 110}, *sprites->find("ui/rounded"), {0.1f, 0.15f, 0.3f, 0.85f});
    TextStyle style;
    style.size = 48.0f;
    style.hAlign = HAlign::Centre;
    style.vAlign = VAlign::Middle;
    ui->text(ScreenRect{340, 40, 600, 110}, "正在打电话给你 Santa", style);
    ui->sprite(ScreenRect{40, 40, 64, 64}, *sprites->find("ui/coin"));
    const UiStats stats = ui->end();
    EXPECT_EQ(stats.drawCalls, 1);

    const Bitmap image = readFramebuffer(size);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "ui_scene.png").string();
    ASSERT_TRUE(writePng(path, image, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    test::keepPicture(image, "ui_scene.png");

    EXPECT_GT(test::distinctColours(image), 20);
    // Glyph strokes: near-white pixels inside the dark caption panel.
    int bright = 0;
    for (int y = 60; y < 130; ++y)
        for (int x = 360; x < 920; ++x) {
            const glm::u8vec4 p = image.at(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
        }
    EXPECT_GT(bright, 500);
}

TEST_F(UiRendererTest, GlyphsAreRenderedOnceThenReused) {
    TextStyle style;
    style.size = 30.0f;
    const glm::ivec2 size = window->drawableSize();
    for (int frame = 0; frame < 3; ++frame) {
        ui->begin(size);
        ui->text(ScreenRect{0, 0, 800, 100}, "圣诞老人 Santa 圣诞", style);
        ui->end();
        // 圣 诞 老 人, the space, S a n t: nine distinct codepoints, each rendered once.
        EXPECT_EQ(font->renderedCount(), 9u) << "frame " << frame;
    }
}

TEST_F(UiRendererTest, TextAlignsInsideItsRect) {
    TextStyle style;
    style.size = 40.0f;
    const glm::vec2 measured = ui->measureText("Jingle", style, 0.0f);
    ASSERT_GT(measured.x, 40.0f);
    const auto inkColumns = [&](HAlign align) {
        style.hAlign = align;
        ui->begin(window->drawableSize());
        ui->fillRect(ScreenRect{0, 0, 1280, 720}, {0, 0, 0, 1});
        ui->text(ScreenRect{100, 100, 1000, 60}, "Jingle", style);
        ui->end();
        const Bitmap image = readFramebuffer(window->drawableSize());
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x)
            for (int y = 100; y < 160; ++y)
                if (image.at(x, y).r > 128) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return glm::ivec2(first, last);
    };
    const glm::ivec2 left = inkColumns(HAlign::Left);
    const glm::ivec2 centre = inkColumns(HAlign::Centre);
    const glm::ivec2 right = inkColumns(HAlign::Right);
    EXPECT_NEAR(left.x, 100, 6);
    EXPECT_NEAR(right.y, 1100, 6);
    EXPECT_NEAR((centre.x + centre.y) / 2, 600, 6);
}

TEST_F(UiRendererTest, ClipLimitsDrawingAndSplitsBatches) {
    ui->begin(window->drawableSize());
    ui->fillRect(ScreenRect{0, 0, 1280, 720}, {0, 0, 0, 1});
    ui->pushClip(ScreenRect{100, 100, 50, 50});
    ui->fillRect(ScreenRect{0, 0, 1280, 720}, {1, 1, 1, 1});
    ui->popClip();
    const UiStats stats = ui->end();
    EXPECT_EQ(stats.drawCalls, 2);
    const Bitmap image = readFramebuffer(window->drawableSize());
    EXPECT_GT(image.at(120, 120).r, 250);
    EXPECT_LT(image.at(160, 120).r, 5);
    EXPECT_LT(image.at(120, 90).r, 5);
}

// A quad a later opaque one hides is left out, one it hides but for a strip is cut to the
// strip; the screen looks as if all were drawn. Each row draws a striped picture, then a cover
// over some of it; the reference row above draws the picture alone.
TEST_F(UiRendererTest, WhatALaterOpaqueQuadHidesIsLeftOutAndTheRestLooksTheSame) {
    Bitmap stripes(64, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.set(x, y, {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - y * 12), 90, 200});
    ASSERT_TRUE(sprites->add("test/stripes", stripes));
    const AtlasSprite& picture = *sprites->find("test/stripes");
    const AtlasSprite& rounded = *sprites->find("ui/rounded");
    ASSERT_TRUE(rounded.opaqueMiddle);
    ASSERT_FALSE(picture.opaqueMiddle);
    const glm::vec4 green{0.1f, 0.8f, 0.2f, 1.0f};
    struct Case {
        const char* what;
        ScreenRect cover;
        glm::vec4 colour;
        bool clipped;   // the cover drawn in a clip of its left half
        bool hidden;    // the picture left out or cut
        int shownUpTo;  // the picture shows left of this x (its whole width when not covered)
    };
    // The picture spans x 100..356 of each row, 40 pixels high.
    const Case cases[] = {
        {"all of it", {90, 0, 300, 40}, green, false, true, 100},
        {"its right half", {228, 0, 200, 40}, green, false, true, 228},
        {"its middle only", {150, 10, 50, 20}, green, false, false, 356},
        {"half see-through", {228, 0, 200, 40}, {0.1f, 0.8f, 0.2f, 0.6f}, false, false, 228},
        {"clipped to its left half", {90, 0, 300, 40}, green, true, true, 240},
    };
    const glm::ivec2 size = window->drawableSize();
    ui->begin(size);
    ui->fillRect(ScreenRect{0, 0, 1280, 720}, {0, 0, 0, 1});
    const float rowHeight = 60.0f;
    ui->sprite(ScreenRect{100, 10, 256, 40}, picture);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float top = 10.0f + rowHeight * static_cast<float>(i + 1);
        ui->sprite(ScreenRect{100, top, 256, 40}, picture);
        ScreenRect cover = cases[i].cover;
        cover.y += top;
        if (cases[i].clipped) ui->pushClip(ScreenRect{0, top, 240, 40});
        ui->fillRect(cover, cases[i].colour);
        if (cases[i].clipped) ui->popClip();
    }
    // A card's middle hides a picture under it; the picture drawn over the card is untouched.
    const float cardTop = 10.0f + rowHeight * static_cast<float>(std::size(cases) + 1);
    ui->sprite(ScreenRect{140, cardTop + 40, 100, 20}, picture);
    ui->slicedSprite(ScreenRect{100, cardTop, 256, 120}, rounded, {0.9f, 0.9f, 0.9f, 1.0f});
    ui->sprite(ScreenRect{140, cardTop + 40, 100, 20}, picture);
    const UiStats stats = ui->end();
    int expectHidden = 1;  // the picture under the card
    for (const Case& c : cases) expectHidden += c.hidden ? 1 : 0;
    EXPECT_EQ(stats.hiddenQuads, expectHidden);

    const Bitmap image = readFramebuffer(size);
    const auto same = [](glm::u8vec4 a, glm::u8vec4 b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const int row = 10 + static_cast<int>(rowHeight) * static_cast<int>(i + 1);
        for (int x = 101; x < 356; x += 6)
            for (int dy : {2, 20, 37}) {
                const glm::u8vec4 reference = image.at(x, 10 + dy), seen = image.at(x, row + dy);
                const ScreenRect c{cases[i].cover.x, cases[i].cover.y + static_cast<float>(row), cases[i].cover.w,
                                   cases[i].cover.h};
                const bool underCover = x >= c.x && x < c.x + c.w && row + dy >= c.y && row + dy < c.y + c.h &&
                                        (!cases[i].clipped || x < 240);
                if (!underCover)
                    EXPECT_TRUE(same(reference, seen)) << "x " << x << " dy " << dy;
                else if (cases[i].colour.a >= 1.0f)
                    EXPECT_TRUE(same(seen, {26, 204, 51, 255})) << "x " << x << " dy " << dy;
                else
                    EXPECT_FALSE(same(seen, reference)) << "the see-through cover shows over it, x " << x;
            }
    }
    const int cardRow = static_cast<int>(cardTop);
    const glm::u8vec4 card{230, 230, 230, 255};
    EXPECT_TRUE(same(image.at(300, cardRow + 50), card));
    for (int x = 141; x < 240; x += 7) EXPECT_FALSE(same(image.at(x, cardRow + 50), card)) << "x " << x;
}

// The 3D is handed to the rasteriser before the interface is laid out only where the rasteriser
// is the processor's own threads: on a tiling GPU a flush in the middle of the frame would
// make it store and reload every tile.
TEST(UiRendererDriver, OnlyASoftwareRasteriserIsHandedThe3DBeforeTheInterface) {
    const struct {
        const char* renderer;
        bool early;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mali-G78", false},
        {"Adreno (TM) 650", false},
        {"PowerVR Rogue GE8320", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UiRenderer::rasterisesOnTheProcessor(c.renderer), c.early) << c.renderer;
}

}  // namespace
}  // namespace jc
