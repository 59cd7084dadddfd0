/*
 * Queues 2D quads and triangles and draws them in one go. begin empties the queues; the drawing
 * calls append vertices, indices and runs, a run being consecutive shapes with the same texture
 * and clip; end trims what opaque quads hide, uploads the buffers and issues one draw call per run
 * that can show something. Shapes are painted in the order they were queued, so later ones cover
 * earlier ones. Text is laid out in placed_, scratch storage that measureText, layOut, fitted and
 * text all overwrite.
 */
#include "frontend/ui/ui_renderer.hpp"

#include "frontend/gl/gl_api.hpp"
#include "frontend/gl/shader_program.hpp"
#include "frontend/gl/stream_upload.hpp"
#include "frontend/ui/text_layout.hpp"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace jc {
namespace {

// Locations 0 to 2 must match the attribute pointers that create sets up.
const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
layout(location = 0) out vec4 oColour;
void main() {
    oColour = texture(uTexture, vUv) * vColour;
}
)";

// Adding 0.5 rounds, because the conversion to bytes truncates: 0.5 gives 128 rather than 127. The
// clamp keeps the sum below 256.
glm::u8vec4 toBytes(const glm::vec4& colour) { return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f); }

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not meet give zero width or height, never a negative one; end and
    // cutHiddenQuads test for that.
    return ScreenRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// OpenGL takes an offset into the bound buffer as a pointer.
const void* byteOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::create(const char* glslPrefix, TextureAtlas& atlas, GlyphCache* font,
                                               std::string* error) {
    std::unique_ptr<UiRenderer> r(new UiRenderer());
    r->shader_ = ShaderProgram::build(glslPrefix, kVertexShader, kFragmentShader, error);
    if (!r->shader_) return nullptr;
    // Atlas and font are kept as plain pointers, so both must outlive the renderer. font may be
    // null: text then draws nothing and measures as zero.
    r->atlas_ = &atlas;
    r->font_ = font;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, which must not reach the string_view.
    r->handOverFirst_ = renderer && rasterisesOnTheProcessor(renderer);
    glGenVertexArrays(1, &r->vao_);
    glGenBuffers(1, &r->vbo_);
    glGenBuffers(1, &r->ibo_);
    // The vertex array records the index buffer binding and, at each pointer call, the buffer
    // bound to GL_ARRAY_BUFFER, so all three are bound first.
    glBindVertexArray(r->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, r->vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->ibo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, byteOffset(offsetof(UiVertex, colour)));
    glBindVertexArray(0);
    return r;
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::rasterisesOnTheProcessor(std::string_view renderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe"})
        if (renderer.find(name) != std::string_view::npos) return true;
    return false;
}

void UiRenderer::begin(glm::ivec2 drawableSize) {
    // A software rasteriser is handed the commands issued so far, so it can work on them while the
    // interface is still being queued.
    if (handOverFirst_) glFlush();
    size_ = drawableSize;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    quads_.clear();
    // A clip left pushed would otherwise carry over into the next round of drawing.
    clips_.clear();
    recorded_.clear();
}

// Must run before the shape's indices are appended, because a new run starts at the current index
// count. Only the last run can be extended, which keeps the painting order: textures A, A, B, A
// make three runs.
void UiRenderer::startRun(const GpuTexture* texture) {
    const unsigned id = texture ? texture->id() : 0;
    const bool clipped = !clips_.empty();
    const ScreenRect clip = clipped ? clips_.back() : ScreenRect{};
    if (!runs_.empty()) {
        const Run& last = runs_.back();
        const bool sameClip = last.clipped == clipped && (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                                                                       last.clip.w == clip.w && last.clip.h == clip.h));
        if (last.texture == id && sameClip) return;
    }
    runs_.push_back(Run{id, clip, clipped, indices_.size(), 0});
}

void UiRenderer::quad(const ScreenRect& r, const GpuTexture* texture, glm::vec2 uv0, glm::vec2 uv1, glm::u8vec4 colour,
                      bool opaque) {
    if (r.w <= 0.0f || r.h <= 0.0f || colour.a == 0 || !texture) return;
    startRun(texture);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    const Run& run = runs_.back();
    // A quad may hide others only if the caller vouches for its texture and its colour has full
    // alpha. The clip is copied so that end can work out the part really drawn.
    quads_.push_back(QueuedQuad{base, run.clip, run.clipped, opaque && colour.a == 255, false});
    // Corners go clockwise from the top left; cutHiddenQuads and cutUnder rely on vertices 0 and 2
    // being opposite corners.
    vertices_.push_back(UiVertex{{r.x, r.y}, uv0, colour});
    vertices_.push_back(UiVertex{{r.x + r.w, r.y}, {uv1.x, uv0.y}, colour});
    vertices_.push_back(UiVertex{{r.x + r.w, r.y + r.h}, uv1, colour});
    vertices_.push_back(UiVertex{{r.x, r.y + r.h}, {uv0.x, uv1.y}, colour});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    runs_.back().indexCount += 6;
}

// Triangles are not entered in quads_, so they neither hide anything nor get trimmed. One uv
// serves all three corners, which suits a solid texel.
void UiRenderer::triangle(const GpuTexture* texture, glm::vec2 uv, glm::u8vec4 colour, glm::vec2 a, glm::vec2 b,
                          glm::vec2 c) {
    startRun(texture);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back(UiVertex{a, uv, colour});
    vertices_.push_back(UiVertex{b, uv, colour});
    vertices_.push_back(UiVertex{c, uv, colour});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
    runs_.back().indexCount += 3;
}

void UiRenderer::fillRect(const ScreenRect& rect, const glm::vec4& colour) {
    const AtlasRegion& w = atlas_->white();
    quad(rect, w.texture, w.uv0, w.uv1, toBytes(colour), true);
}

void UiRenderer::roundedRect(const ScreenRect& r, float radius, const glm::vec4& colour) {
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius < 0.5f) {
        fillRect(r, colour);
        return;
    }
    const glm::u8vec4 c = toBytes(colour);
    // Checked here because triangle, unlike quad, does not drop invisible shapes.
    if (c.a == 0 || r.w <= 0.0f || r.h <= 0.0f) return;
    const AtlasRegion& w = atlas_->white();
    // Three quads that touch but do not overlap, so a translucent colour is not blended twice. A
    // 100 by 40 rect with radius 10 gives an 80 by 40 middle and two 10 by 20 sides.
    quad(ScreenRect{r.x + radius, r.y, r.w - 2 * radius, r.h}, w.texture, w.uv0, w.uv1, c, true);
    quad(ScreenRect{r.x, r.y + radius, radius, r.h - 2 * radius}, w.texture, w.uv0, w.uv1, c, true);
    quad(ScreenRect{r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}, w.texture, w.uv0, w.uv1, c, true);
    const int segments = std::clamp(static_cast<int>(radius * 0.5f), 3, 12);
    const glm::vec2 centres[4] = {{r.x + radius, r.y + radius},
                                  {r.x + r.w - radius, r.y + radius},
                                  {r.x + r.w - radius, r.y + r.h - radius},
                                  {r.x + radius, r.y + r.h - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // y points down, so π is left and 1.5π is up: corner 0 sweeps the top left, and each
        // further quarter turn matches the next centre clockwise.
        const float start = glm::pi<float>() * (1.0f + 0.5f * static_cast<float>(corner));
        for (int s = 0; s < segments; ++s) {
            const float a0 = start + glm::half_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const float a1 = start + glm::half_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
            triangle(w.texture, w.uv0, c, centres[corner],
                     centres[corner] + radius * glm::vec2(std::cos(a0), std::sin(a0)),
                     centres[corner] + radius * glm::vec2(std::cos(a1), std::sin(a1)));
        }
    }
}

void UiRenderer::sprite(const ScreenRect& rect, const AtlasSprite& s, const glm::vec4& tint) {
    quad(rect, s.region.texture, s.region.uv0, s.region.uv1, toBytes(tint));
}

// The image is cut into a 3 by 3 grid: corners keep their border size, edges stretch one way and
// the middle both. The border holds left, top, right and bottom, in source pixels.
void UiRenderer::slicedSprite(const ScreenRect& r, const AtlasSprite& s, const glm::vec4& tint, float borderScale) {
    const glm::vec2 size(s.region.size);
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Border widths on screen, shrunk when the rect is too small to hold both sides.
    glm::vec4 b = s.border * borderScale;
    // Borders of 20 and 20 in a rect 30 wide scale by 0.75 to 15 each, and the middle column, now
    // zero wide, is dropped by quad.
    const float fitX = (b.x + b.z) > r.w && (b.x + b.z) > 0.0f ? r.w / (b.x + b.z) : 1.0f;
    const float fitY = (b.y + b.w) > r.h && (b.y + b.w) > 0.0f ? r.h / (b.y + b.w) : 1.0f;
    b *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {r.x, r.x + b.x, r.x + r.w - b.z, r.x + r.w};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.h - b.w, r.y + r.h};
    const glm::vec2 span = s.region.uv1 - s.region.uv0;
    // Texture cuts use the unscaled border: 8 pixels of a 32-pixel image are a quarter of its
    // span, whatever borderScale is.
    const float us[4] = {s.region.uv0.x, s.region.uv0.x + span.x * s.border.x / size.x,
                         s.region.uv1.x - span.x * s.border.z / size.x, s.region.uv1.x};
    const float vs[4] = {s.region.uv0.y, s.region.uv0.y + span.y * s.border.y / size.y,
                         s.region.uv1.y - span.y * s.border.w / size.y, s.region.uv1.y};
    const glm::u8vec4 c = toBytes(tint);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            quad(ScreenRect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, s.region.texture, {us[i], vs[j]},
                 {us[i + 1], vs[j + 1]}, c, i == 1 && j == 1 && s.opaqueMiddle);
}

void UiRenderer::texture(const ScreenRect& rect, const GpuTexture& tex, glm::vec2 uv0, glm::vec2 uv1,
                         const glm::vec4& tint, bool opaque) {
    // The run keeps just the texture's id, so the texture has to exist until end has drawn it.
    quad(rect, &tex, uv0, uv1, toBytes(tint), opaque);
}

int UiRenderer::pixelSize(const TextStyle& style) const {
    return std::max(1, static_cast<int>(std::lround(style.size)));
}

// Lines of a text in a rect: where each starts (whole pixels keep glyphs sharp: they were
// rendered for exactly this grid) and the block's line height.
struct UiRenderer::PlacedLines {
    std::u32string text;
    std::vector<TextLine> lines;
    std::vector<glm::vec2> origins;
    float lineHeight = 0.0f;
    bool cutWord = false;

    // Lays the text out into this, reusing its storage.
    void place(GlyphCache& font, int px, const ScreenRect& rect, std::string_view utf8, const TextStyle& style) {
        TextLayout::decodeUtf8(utf8, text);
        const auto advance = [&](char32_t c) { return font.glyph(c, px).advance; };
        TextLayout::breakLines(text, advance, style.wrap ? rect.w : 0.0f, lines);
        origins.clear();
        const FontMetrics& metrics = font.metrics(px);
        lineHeight = metrics.lineHeight * style.lineSpacing;
        const float blockHeight = lineHeight * static_cast<float>(lines.size());
        float y = rect.y;
        // Two 20-pixel lines in a rect 100 high start 30 down. A block taller than the rect gives
        // a negative offset and spills evenly over both edges.
        if (style.vAlign == VAlign::Middle) y += (rect.h - blockHeight) * 0.5f;
        if (style.vAlign == VAlign::Bottom) y += rect.h - blockHeight;
        cutWord = false;
        for (const TextLine& line : lines) {
            float x = rect.x;
            if (style.hAlign == HAlign::Centre) x += (rect.w - line.width) * 0.5f;
            if (style.hAlign == HAlign::Right) x += rect.w - line.width;
            // Half the extra line spacing goes above the glyphs: a line height of 24 over a font's
            // 20 shifts them by 2. Rounding touches just the stored origin, not y, so errors do
            // not add up from line to line.
            origins.emplace_back(std::round(x), std::round(y + (lineHeight - metrics.lineHeight) * 0.5f));
            y += lineHeight;
            cutWord = cutWord || line.cutWord;
        }
    }

    // The box the lines' ink fills.
    ScreenRect box() const {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
        for (size_t i = 0; i < lines.size(); ++i) {
            const TextLine& line = lines[i];
            if (line.end <= line.begin) continue;
            const glm::vec2 o = origins[i];
            // The first line with text sets the box; merging with the initial zeros would stretch
            // it to the screen's corner. Without such a line the box stays zero.
            if (!any) {
                left = o.x, top = o.y, right = o.x + line.width, bottom = o.y + lineHeight;
                any = true;
            }
            left = std::min(left, o.x), top = std::min(top, o.y);
            right = std::max(right, o.x + line.width), bottom = std::max(bottom, o.y + lineHeight);
        }
        return ScreenRect{left, top, right - left, bottom - top};
    }

    LaidOutText describe(std::string_view utf8) const { return LaidOutText{std::string(utf8), box(), cutWord}; }
};

UiRenderer::UiRenderer() : placed_(std::make_unique<PlacedLines>()) {}

// Fills the text and lines of placed_ but not its origins, so place must run again before box() is
// used.
glm::vec2 UiRenderer::measureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    if (!font_) return glm::vec2(0.0f);
    const int px = pixelSize(style);
    std::vector<TextLine>& lines = placed_->lines;
    TextLayout::decodeUtf8(utf8, placed_->text);
    const auto advance = [&](char32_t c) { return font_->glyph(c, px).advance; };
    TextLayout::breakLines(placed_->text, advance, style.wrap ? maxWidth : 0.0f, lines);
    float width = 0.0f;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    const float lineHeight = font_->metrics(px).lineHeight * style.lineSpacing;
    return glm::vec2(width, lineHeight * static_cast<float>(lines.size()));
}

LaidOutText UiRenderer::layOut(const ScreenRect& rect, std::string_view utf8, const TextStyle& style) {
    if (!font_ || utf8.empty()) return LaidOutText{std::string(utf8), {}, false};
    placed_->place(*font_, pixelSize(style), rect, utf8, style);
    return placed_->describe(utf8);
}

TextStyle UiRenderer::fitted(const ScreenRect& rect, std::string_view utf8, const TextStyle& style) {
    if (!font_ || utf8.empty()) return style;
    const auto fits = [&](const TextStyle& s) {
        placed_->place(*font_, pixelSize(s), rect, utf8, s);
        const ScreenRect box = placed_->box();
        // Half a pixel of slack: the line height is rounded per size.
        return !placed_->cutWord && box.h <= rect.h + 0.5f && box.w <= rect.w + 0.5f;
    };
    if (fits(style)) return style;
    TextStyle s = style;
    // The floor is half the asked size but at least 6: 40 may shrink to 20, 10 only to 6.
    const float smallest = std::max(6.0f, style.size * 0.5f);
    while (s.size > smallest) {
        // Steps are 6% but at least 1, so 40 goes to 37.6 and 12 to 11. The last step lands
        // exactly on the floor, which ends the loop; that size is returned even when the text
        // still does not fit.
        s.size = std::max(smallest, s.size - std::max(1.0f, s.size * 0.06f));
        if (fits(s)) return s;
    }
    return s;
}

void UiRenderer::text(const ScreenRect& rect, std::string_view utf8, const TextStyle& style) {
    if (!font_ || utf8.empty()) return;
    const int px = pixelSize(style);
    PlacedLines& p = *placed_;
    p.place(*font_, px, rect, utf8, style);
    if (recording_ && !recordingHeld_) {
        recorded_.push_back(p.describe(utf8));
        recorded_.back().colour = style.colour;
    }
    const glm::u8vec4 colour = toBytes(style.colour);
    for (size_t l = 0; l < p.lines.size(); ++l) {
        const TextLine& line = p.lines[l];
        float x = p.origins[l].x;
        const float top = p.origins[l].y;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = font_->glyph(p.text[i], px);
            // A glyph without a picture still moves the pen by its advance, the same value the
            // line breaking used.
            if (g.region.valid()) {
                const glm::vec2 size(g.region.size);
                quad(ScreenRect{x + g.offset.x, top + g.offset.y, size.x, size.y}, g.region.texture, g.region.uv0,
                     g.region.uv1, colour);
            }
            x += g.advance;
        }
    }
}

void UiRenderer::pushClip(const ScreenRect& rect) {
    // Clips nest by intersection, so an inner clip cannot show more than the outer one.
    clips_.push_back(clips_.empty() ? rect : intersect(clips_.back(), rect));
}

void UiRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Each opaque quad is taken as a cover before any later one cuts it, so what it hides is hidden
// by its whole self; a cut part of it lies under a later cover, which hides that part in turn.
int UiRenderer::cutHiddenQuads() {
    int changed = 0;
    for (size_t q = 0; q < quads_.size(); ++q) {
        const QueuedQuad& over = quads_[q];
        if (!over.opaque) continue;
        const UiVertex& a = vertices_[over.firstVertex];
        const UiVertex& c = vertices_[over.firstVertex + 2];
        ScreenRect cover{a.position.x, a.position.y, c.position.x - a.position.x, c.position.y - a.position.y};
        // Only the part inside its clip is drawn, so only that part hides.
        if (over.clipped) cover = intersect(cover, over.clip);
        if (cover.w <= 0.0f || cover.h <= 0.0f) continue;
        // Only quads queued earlier lie underneath. cutUnder is tested before the flag, because a
        // quad already trimmed may be trimmed again by another cover; the flag keeps the count to
        // one per quad.
        for (size_t p = 0; p < q; ++p)
            if (cutUnder(quads_[p].firstVertex, cover) && !quads_[p].cut) {
                quads_[p].cut = true;
                ++changed;
            }
    }
    return changed;
}

bool UiRenderer::cutUnder(uint32_t first, const ScreenRect& cover) {
    // Edges that meet within this much of a pixel meet: no pixel centre lies between them.
    constexpr float kSlack = 1e-3f;
    UiVertex* v = &vertices_[first];
    const float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    if (x1 <= x0 || y1 <= y0) return false;  // already left out
    const float cx0 = cover.x, cy0 = cover.y, cx1 = cover.x + cover.w, cy1 = cover.y + cover.h;
    // A trim must leave a rectangle, so the cover has to span the quad fully in one direction and
    // reach one of its edges in the other. A cover over just a corner or the middle changes
    // nothing.
    const bool spansX = cx0 <= x0 + kSlack && cx1 >= x1 - kSlack;
    const bool spansY = cy0 <= y0 + kSlack && cy1 >= y1 - kSlack;
    float nx0 = x0, ny0 = y0, nx1 = x1, ny1 = y1;
    if (spansX && spansY) {
        // Fully hidden: the quad collapses to zero area and draws no pixel, while its indices stay
        // in place, so the runs need no change.
        nx1 = nx0;
        ny1 = ny0;
    } else if (spansX && cy0 <= y0 + kSlack && cy1 > y0) {
        ny0 = cy1;
    } else if (spansX && cy1 >= y1 - kSlack && cy0 < y1) {
        ny1 = cy0;
    } else if (spansY && cx0 <= x0 + kSlack && cx1 > x0) {
        nx0 = cx1;
    } else if (spansY && cx1 >= x1 - kSlack && cx0 < x1) {
        nx1 = cx0;
    } else {
        return false;
    }
    // The texture coordinates follow the corners along the same straight map, so every pixel
    // still shown reads the texels it read before.
    const glm::vec2 uv0 = v[0].uv, uv1 = v[2].uv;
    // Both maps use the old corners, copied above before they are rewritten: with x 0 to 100 and u
    // 0 to 1, a new left edge at 30 reads u 0.3.
    const auto u = [&](float x) { return uv0.x + (uv1.x - uv0.x) * (x - x0) / (x1 - x0); };
    const auto w = [&](float y) { return uv0.y + (uv1.y - uv0.y) * (y - y0) / (y1 - y0); };
    const glm::vec2 n0{u(nx0), w(ny0)}, n1{u(nx1), w(ny1)};
    v[0].position = {nx0, ny0}, v[0].uv = n0;
    v[1].position = {nx1, ny0}, v[1].uv = {n1.x, n0.y};
    v[2].position = {nx1, ny1}, v[2].uv = n1;
    v[3].position = {nx0, ny1}, v[3].uv = {n0.x, n1.y};
    return true;
}

UiStats UiRenderer::end() {
    UiStats stats;
    if (runs_.empty() || size_.x <= 0 || size_.y <= 0) return stats;
    // Has to come before the upload, since it rewrites the queued vertices.
    stats.hiddenQuads = cutHiddenQuads();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that it adds up as coverage: 0.5 over an opaque target stays
    // 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_->use();
    // Bottom is the height and top is 0, which puts the origin at the top left with y pointing
    // down, in pixels.
    shader_->set("uProjection", glm::ortho(0.0f, static_cast<float>(size_.x), static_cast<float>(size_.y), 0.0f));
    shader_->set("uTexture", 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    streamUpload(GL_ARRAY_BUFFER, vertices_.data(), vertices_.size() * sizeof(UiVertex), vboBytes_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    streamUpload(GL_ELEMENT_ARRAY_BUFFER, indices_.data(), indices_.size() * sizeof(uint32_t), iboBytes_);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs_) {
        if (run.indexCount == 0) continue;
        if (run.clipped) {
            if (run.clip.w <= 0.0f || run.clip.h <= 0.0f) continue;
            glEnable(GL_SCISSOR_TEST);
            // Scissor boxes count from the bottom of the framebuffer.
            const int x = static_cast<int>(std::floor(run.clip.x));
            // In a framebuffer 600 high, a clip at y 100 and 50 high starts 450 from the bottom.
            const int y = static_cast<int>(std::floor(static_cast<float>(size_.y) - run.clip.y - run.clip.h));
            glScissor(x, y, static_cast<int>(std::ceil(run.clip.w)), static_cast<int>(std::ceil(run.clip.h)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       byteOffset(run.firstIndex * sizeof(uint32_t)));
        ++stats.drawCalls;
    }
    stats.quads = static_cast<int>(indices_.size() / 6);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Depth writing is switched back on because clearing the depth buffer obeys the same mask.
    // Depth test and face culling stay off for whatever draws next.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return stats;
}

}  // namespace jc
