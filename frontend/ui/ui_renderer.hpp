#pragma once

#include "frontend/ui/text_layout.hpp"

#include "frontend/render/screen_rect.hpp"
#include "frontend/ui/glyph_cache.hpp"
#include "frontend/ui/sprite_registry.hpp"
#include "frontend/ui/texture_atlas.hpp"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jc {

class ShaderProgram;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24.0f;  // pixels, after UI scaling
    glm::vec4 colour{1.0f};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// A text as one frame laid it out: the words, the box its lines' ink fills, whether a word
// too wide for the box was cut between two lines, and the colour its letters are filled with.
struct LaidOutText {
    std::string text;
    ScreenRect box;
    bool cutWord = false;
    glm::vec4 colour{1.0f};
};

struct UiStats {
    int drawCalls = 0;
    int quads = 0;
    // Quads left out or cut down because a later opaque one hides them (wholly or but a strip).
    int hiddenQuads = 0;
};

// Draws the 2D layer over the scene: rectangles, rounded panels, sprites (plain or sliced),
// textures and text, in call order, merged into one draw per run of the same texture and clip.
// What a later opaque quad hides (a card under the map's picture, a shadow under its button's
// face) is not drawn: the picture comes out the same, with fewer pixels for a software
// rasteriser to blend.
class UiRenderer {
public:
    // Builds the shader; null with the reason on failure. `font` may be null (text is then skipped).
    static std::unique_ptr<UiRenderer> create(const char* glslPrefix, TextureAtlas& atlas, GlyphCache* font,
                                              std::string* error);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Starts a frame of UI over a framebuffer of this pixel size. On a software rasteriser the
    // 3D drawn so far is handed over first, so its threads fill those pixels while this thread
    // lays out the interface.
    void begin(glm::ivec2 drawableSize);
    // Whether a driver of this GL_RENDERER name rasterises on threads of the processor, where a
    // flush starts that work at once; a phone's tiling GPU would instead split its pass in two.
    static bool rasterisesOnTheProcessor(std::string_view renderer);
    void fillRect(const ScreenRect& rect, const glm::vec4& colour);
    // A filled rectangle with round corners of `radius` pixels.
    void roundedRect(const ScreenRect& rect, float radius, const glm::vec4& colour);
    // A sprite stretched over the rect, tinted.
    void sprite(const ScreenRect& rect, const AtlasSprite& sprite, const glm::vec4& tint = glm::vec4(1.0f));
    // A sprite whose border keeps its size (scaled by `borderScale`) while the middle stretches.
    void slicedSprite(const ScreenRect& rect, const AtlasSprite& sprite, const glm::vec4& tint,
                      float borderScale = 1.0f);
    // A region of any atlas page or texture, between texture coordinates uv0 and uv1. `opaque`
    // says every texel of the region has full alpha (a camera's picture over a clear backdrop).
    void texture(const ScreenRect& rect, const GpuTexture& texture, glm::vec2 uv0, glm::vec2 uv1,
                 const glm::vec4& tint = glm::vec4(1.0f), bool opaque = false);
    // Text laid out inside the rect with the style's alignment, wrapping at the rect's width.
    void text(const ScreenRect& rect, std::string_view utf8, const TextStyle& style);
    // Width and height the text takes, wrapped at maxWidth (<= 0: only at newlines).
    glm::vec2 measureText(std::string_view utf8, const TextStyle& style, float maxWidth);
    // Where the text would land in the rect, drawing nothing.
    LaidOutText layOut(const ScreenRect& rect, std::string_view utf8, const TextStyle& style);
    // The style with its size brought down (to half at the least) until the text fits the rect
    // with no word cut and no line outside it; the style itself when it fits already.
    TextStyle fitted(const ScreenRect& rect, std::string_view utf8, const TextStyle& style);
    // Limits drawing to a rectangle (nested clips intersect) until the matching popClip.
    void pushClip(const ScreenRect& rect);
    void popClip();
    // Draws everything queued since begin.
    UiStats end();
    // Keeps, from the next begin on, every text laid out in the frame (for a screenshot's record
    // of what the player could read, and the layout checks); off, nothing is kept and nothing
    // allocated for it. A text drawn again as its own shadow or stroke counts once.
    void recordTexts(bool on) { recording_ = on; }
    const std::vector<LaidOutText>& recordedTexts() const { return recorded_; }
    // While held, texts are drawn but not recorded (the extra passes of an outlined label).
    void holdRecording(bool held) { recordingHeld_ = held; }

private:
    struct UiVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::u8vec4 colour;
    };
    // A quad as queued: its first vertex, the clip it is drawn in, and whether it hides all
    // that lies under it.
    struct QueuedQuad {
        uint32_t firstVertex;
        ScreenRect clip;
        bool clipped;
        bool opaque;
        bool cut = false;
    };
    struct Run {
        unsigned texture;
        ScreenRect clip;
        bool clipped;
        size_t firstIndex;
        size_t indexCount;
    };
    // A text's lines placed in a rect; kept from call to call, so that laying out the labels
    // drawn every frame allocates nothing.
    struct PlacedLines;
    UiRenderer();
    // `opaque`: the texels of the region all have full alpha; with a fully opaque colour the quad
    // then hides what was drawn under it.
    void quad(const ScreenRect& rect, const GpuTexture* texture, glm::vec2 uv0, glm::vec2 uv1, glm::u8vec4 colour,
              bool opaque = false);
    // Leaves out the quads a later opaque one covers and cuts those it covers but for a strip;
    // the number of quads changed.
    int cutHiddenQuads();
    // Cuts the quad to what `cover` leaves of it, when that is a rectangle; true if it changed.
    bool cutUnder(uint32_t firstVertex, const ScreenRect& cover);
    void triangle(const GpuTexture* texture, glm::vec2 uv, glm::u8vec4 colour, glm::vec2 a, glm::vec2 b, glm::vec2 c);
    void startRun(const GpuTexture* texture);
    int pixelSize(const TextStyle& style) const;

    std::unique_ptr<ShaderProgram> shader_;
    TextureAtlas* atlas_ = nullptr;
    GlyphCache* font_ = nullptr;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    size_t vboBytes_ = 0;
    size_t iboBytes_ = 0;
    glm::ivec2 size_{0};
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<QueuedQuad> quads_;
    std::vector<ScreenRect> clips_;
    bool handOverFirst_ = false;
    bool recording_ = false;
    bool recordingHeld_ = false;
    std::vector<LaidOutText> recorded_;
    std::unique_ptr<PlacedLines> placed_;
};

}  // namespace jc
