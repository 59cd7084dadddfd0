/*
 * Turns characters into atlas pictures and pen distances, doing the SDL_ttf work once for each
 * pair of codepoint and clamped pixel size. A request looks in a map first; on a miss it sets the
 * font's size, swaps a codepoint the face lacks for the box, renders it, crops it to its visible
 * texels and stores the result. Metrics take a similar path through a map of their own. Both share
 * one open font that holds a single current size, so the size must be set before anything is
 * measured or rendered.
 */
#include "frontend/ui/glyph_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace jc {
namespace {

constexpr char32_t kMissing = 0x25A1;

int clampSize(int pixelSize) { return std::clamp(pixelSize, 4, 256); }

uint64_t key(char32_t codepoint, int pixelSize) {
    // The size fills the high half and the codepoint the low half, so two pairs never collide:
    // U+0041 at 32 pixels gives 0x2000000041.
    return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(codepoint);
}

// The smallest rectangle of `rgba` (w×h) holding any visible texel.
SDL_Rect visibleBounds(const uint8_t* rgba, int w, int h, int pitch) {
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rgba[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x) * 4 + 3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // x1 is still -1 when no texel had any alpha. Otherwise both ends count: columns 3 to 7 give a
    // width of 5.
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

std::unique_ptr<GlyphCache> GlyphCache::open(TextureAtlas& atlas, const std::string& path, int faceIndex,
                                             std::string* error) {
    // SDL_ttf counts its users; each cache holds one until it closes.
    if (TTF_Init() != 0) {
        if (error) *error = std::string("SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 32, faceIndex);
    if (!font) {
        if (error) *error = "font " + path + ": " + TTF_GetError();
        // No cache exists yet whose destructor would balance the TTF_Init above.
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    std::unique_ptr<GlyphCache> cache(new GlyphCache(atlas, font));
    // Matches the size the font was opened at, so useSize(32) has nothing to change at first.
    cache->currentSize_ = 32;
    return cache;
}

GlyphCache::~GlyphCache() {
    // The font has to close while SDL_ttf is still running.
    TTF_CloseFont(font_);
    TTF_Quit();
}

void GlyphCache::useSize(int pixelSize) {
    if (pixelSize == currentSize_) return;
    TTF_SetFontSize(font_, pixelSize);
    currentSize_ = pixelSize;
}

const FontMetrics& GlyphCache::metrics(int pixelSize) {
    pixelSize = clampSize(pixelSize);
    auto found = metrics_.find(pixelSize);
    if (found != metrics_.end()) return found->second;
    useSize(pixelSize);
    FontMetrics m{static_cast<float>(TTF_FontAscent(font_)), static_cast<float>(TTF_FontLineSkip(font_))};
    return metrics_.emplace(pixelSize, m).first->second;
}

const Glyph& GlyphCache::glyph(char32_t codepoint, int pixelSize) {
    // Clamped before the key is made, so requests for 300 and 256 share one entry.
    pixelSize = clampSize(pixelSize);
    const uint64_t k = key(codepoint, pixelSize);
    auto found = glyphs_.find(k);
    if (found != glyphs_.end()) return found->second;
    useSize(pixelSize);
    const bool provided = provides(codepoint);
    if (!provided) missing_.insert(codepoint);
    Glyph g = render(provided ? codepoint : kMissing);
    // Blank results are stored too, so a failed render is not tried again. References handed out
    // earlier stay valid when the map grows.
    return glyphs_.emplace(k, g).first->second;
}

bool GlyphCache::provides(char32_t codepoint) const {
    return codepoint <= 0x10FFFF && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint));
}

Glyph GlyphCache::render(char32_t codepoint) {
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = static_cast<float>(advance);
    // Spaces move the pen but take no room in the atlas.
    if (codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000) return g;
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, which the alpha test and the
    // copy below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return g;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    const SDL_Rect box = visibleBounds(pixels, rgba->w, rgba->h, rgba->pitch);
    Bitmap image(box.w, box.h);
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            const uint8_t* p = pixels + static_cast<size_t>(y + box.y) * static_cast<size_t>(rgba->pitch) +
                               static_cast<size_t>(x + box.x) * 4;
            image.set(x, y, {p[0], p[1], p[2], p[3]});
        }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (image.empty()) return g;
    g.region = atlas_.add(image);
    // SDL_ttf puts the pen at x = max(0, -minx) of the surface and the ascent line at its top.
    g.offset = glm::vec2(static_cast<float>(box.x - std::max(0, -minx)), static_cast<float>(box.y));
    return g;
}

}  // namespace jc
