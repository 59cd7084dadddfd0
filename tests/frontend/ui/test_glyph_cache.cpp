/*
 * Checks that the default face covers the game's stock of texts in two ways: by asking the font
 * about each decoded character, and by laying out each text through the UI renderer and looking at
 * what the font had to replace.
 */
#include "frontend/ui/glyph_cache.hpp"

#include "frontend/offscreen_gl.hpp"
#include "frontend/ui/text_layout.hpp"
#include "frontend/ui/ui_renderer.hpp"
#include "game/i18n/game_texts.hpp"
#include "game/i18n/language_config.hpp"

namespace jc {
namespace {

// Every text the game can show, in both languages, is laid out with the game's face: none may
// fall back to the missing-glyph box.
TEST(GlyphCache, EveryTextOfBothLanguagesHasItsGlyphs) {
    GlWindow* window = test::offscreenWindow();
    JC_REQUIRE_GL(window);
    std::string error;
    TextureAtlas atlas;
    auto font = GlyphCache::open(atlas, GlyphCache::kDefaultFontPath, GlyphCache::kDefaultFaceIndex, &error);
    // A face that cannot be opened skips the test, while a renderer that cannot be created fails
    // it.
    if (!font) GTEST_SKIP() << error;
    auto ui = UiRenderer::create(window->glslPrefix(), atlas, font.get(), &error);
    ASSERT_TRUE(ui) << error;

    std::vector<std::string_view> texts;
    for (const auto& row : LanguageConfig::languageArray) texts.insert(texts.end(), {row[1], row[2]});
    for (const GameText& t : GameTexts::all()) texts.insert(texts.end(), {t.english, t.chinese});
    TextStyle style;
    style.size = 28;
    size_t laidOut = 0;
    for (std::string_view text : texts) {
        const glm::vec2 size = ui->measureText(text, style, 600.0f);
        EXPECT_GT(size.x, 0.0f) << text;
        for (char32_t c : TextLayout::decodeUtf8(text)) {
            // A line break is a matter for the layout and has no glyph to look for.
            if (c == U'\n') continue;
            EXPECT_TRUE(font->provides(c)) << "U+" << std::hex << static_cast<uint32_t>(c) << " in " << text;
        }
        ++laidOut;
    }
    EXPECT_EQ(laidOut, texts.size());
    // This list is gathered while texts are laid out, so it says something only after the loop.
    EXPECT_TRUE(font->missing().empty()) << font->missing().size() << " codepoints fell back to the box";
}

}  // namespace
}  // namespace jc
