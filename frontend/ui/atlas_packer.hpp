#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace jc {

// Places rectangles on a fixed page in shelves (rows of the tallest item so far), leaving a
// gutter so linear filtering never bleeds one item into its neighbour. Items are never removed;
// text and sprites fill pages once and stay.
class AtlasPacker {
public:
    AtlasPacker(int width, int height, int gutter = 1);
    // Top-left corner for a w×h item, or nothing when the page has no room left for it.
    std::optional<glm::ivec2> place(int w, int h);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    int gutter_;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int cursorX_ = 0;
};

}  // namespace jc
