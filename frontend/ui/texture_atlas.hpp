#pragma once

#include "frontend/gl/gpu_texture.hpp"
#include "frontend/render/bitmap.hpp"
#include "frontend/ui/atlas_packer.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace jc {

// Where an image landed: its page and its corners in texture coordinates.
struct AtlasRegion {
    const GpuTexture* texture = nullptr;
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{0.0f};
    glm::ivec2 size{0};
    bool valid() const { return texture != nullptr; }
};

// Pages of RGBA texture that glyphs and sprites share, so a whole screen of UI needs few
// texture switches. Page 0 starts with a white patch that plain rectangles sample.
class TextureAtlas {
public:
    explicit TextureAtlas(int pageSize = 1024, int maxPages = 8);
    // Copies the image onto a page; invalid region when it does not fit any page.
    AtlasRegion add(const Bitmap& image);
    // A texel of solid white, for untextured shapes drawn in the same batch as text.
    const AtlasRegion& white() const { return white_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        std::unique_ptr<GpuTexture> texture;
        AtlasPacker packer;
    };
    AtlasRegion placeOn(Page& page, const Bitmap& image);
    int pageSize_;
    int maxPages_;
    std::vector<Page> pages_;
    AtlasRegion white_;
};

}  // namespace jc
