#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace jc {

// RGBA8 pixels, rows top to bottom; what generated textures, sprites and screenshots share.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});
    glm::u8vec4 at(int x, int y) const;
    void set(int x, int y, glm::u8vec4 colour);
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace jc
