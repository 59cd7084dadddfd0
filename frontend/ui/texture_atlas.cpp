/*
 * Packs images into shared square texture pages, trying the pages in order of creation and opening
 * a new one, up to the limit, only when all of them refuse; an invalid region reports failure.
 */
#include "frontend/ui/texture_atlas.hpp"

namespace jc {

TextureAtlas::TextureAtlas(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {
    const AtlasRegion patch = add(Bitmap(4, 4, {255, 255, 255, 255}));
    // Sample the middle of the patch so filtering never reaches its neighbours.
    const glm::vec2 centre = (patch.uv0 + patch.uv1) * 0.5f;
    // Both corners are the same point, so a quad of any size samples just that spot.
    white_ = AtlasRegion{patch.texture, centre, centre, {1, 1}};
}

AtlasRegion TextureAtlas::placeOn(Page& page, const Bitmap& image) {
    const auto corner = page.packer.place(image.width, image.height);
    if (!corner) return {};
    page.texture->update(corner->x, corner->y, image);
    // Corners are divided by the page size: an image 64 wide at x 256 on a 1024 page spans u 0.25
    // to 0.3125.
    const glm::vec2 size(static_cast<float>(pageSize_));
    return AtlasRegion{page.texture.get(),
                       glm::vec2(*corner) / size,
                       glm::vec2(*corner + glm::ivec2(image.width, image.height)) / size,
                       {image.width, image.height}};
}

AtlasRegion TextureAtlas::add(const Bitmap& image) {
    if (image.empty()) return {};
    for (Page& page : pages_) {
        const AtlasRegion region = placeOn(page, image);
        if (region.valid()) return region;
    }
    if (static_cast<int>(pages_.size()) >= maxPages_) return {};
    pages_.push_back(Page{std::make_unique<GpuTexture>(pageSize_, pageSize_, TextureOptions{false, false, false}),
                          AtlasPacker(pageSize_, pageSize_, 1)});
    return placeOn(pages_.back(), image);
}

}  // namespace jc
