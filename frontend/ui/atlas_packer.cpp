/*
 * Fills the page left to right, then downward; only the current shelf takes items, so gaps on
 * earlier ones stay empty.
 */
#include "frontend/ui/atlas_packer.hpp"

#include <algorithm>

namespace jc {

AtlasPacker::AtlasPacker(int width, int height, int gutter)
    : width_(width), height_(height), gutter_(std::max(gutter, 0)), shelfTop_(gutter_), cursorX_(gutter_) {}

std::optional<glm::ivec2> AtlasPacker::place(int w, int h) {
    if (w <= 0 || h <= 0 || w + 2 * gutter_ > width_ || h + 2 * gutter_ > height_) return std::nullopt;
    // With width 64 and gutter 1, a 30-wide item moves the cursor to 32; a 32-wide one then needs
    // 65 and starts a new shelf.
    if (cursorX_ + w + gutter_ > width_) {
        shelfTop_ += shelfHeight_ + gutter_;
        shelfHeight_ = 0;
        cursorX_ = gutter_;
    }
    if (shelfTop_ + h + gutter_ > height_) return std::nullopt;
    const glm::ivec2 corner(cursorX_, shelfTop_);
    cursorX_ += w + gutter_;
    shelfHeight_ = std::max(shelfHeight_, h);
    return corner;
}

}  // namespace jc
