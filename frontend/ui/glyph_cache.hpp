#pragma once

#include "frontend/ui/texture_atlas.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace jc {

// A glyph as drawn at one pixel size: where it sits from the pen at the line's top, and how
// far the pen moves after it.
struct Glyph {
    AtlasRegion region;
    glm::vec2 offset{0.0f};
    float advance = 0.0f;
};

struct FontMetrics {
    float ascent = 0.0f;
    float lineHeight = 0.0f;
};

// A face in a font file: the file and the face's index in it (0 for a file of one face).
struct FontFace {
    std::string file;
    int index = 0;
};

// Renders glyphs of one font face with SDL_ttf the first time each (codepoint, size) is asked
// for, into the shared atlas; later frames reuse them. Codepoints the face lacks draw as U+25A1.
class GlyphCache {
public:
    // The face the game writes with: Noto Sans CJK, its Simplified Chinese face (index 2). The
    // browser build packs that one face cut down to the characters the game's texts use.
#if defined(__EMSCRIPTEN__)
    static constexpr const char* kDefaultFontPath = "/data/fonts/NotoSansCJK-game.otf";
    static constexpr int kDefaultFaceIndex = 0;
#else
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr int kDefaultFaceIndex = 2;
#endif

    // Opens the face; null with the reason when the file or face is missing.
    static std::unique_ptr<GlyphCache> open(TextureAtlas& atlas, const std::string& path, int faceIndex,
                                            std::string* error);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph at a pixel size (sizes are whole pixels, 4 to 256).
    const Glyph& glyph(char32_t codepoint, int pixelSize);
    const FontMetrics& metrics(int pixelSize);
    // Glyphs rendered so far; a steady screen stops adding any.
    size_t renderedCount() const { return glyphs_.size(); }
    // Whether the face has a glyph of its own for the codepoint.
    bool provides(char32_t codepoint) const;
    // Codepoints asked for so far that the face lacks (drawn as the box).
    const std::set<char32_t>& missing() const { return missing_; }

private:
    GlyphCache(TextureAtlas& atlas, TTF_Font* font) : atlas_(atlas), font_(font) {}
    void useSize(int pixelSize);
    Glyph render(char32_t codepoint);
    TextureAtlas& atlas_;
    TTF_Font* font_;
    int currentSize_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<int, FontMetrics> metrics_;
    std::set<char32_t> missing_;
};

}  // namespace jc
