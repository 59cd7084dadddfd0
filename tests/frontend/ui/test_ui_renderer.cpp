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

}  // namespace
}  // namespace jc
