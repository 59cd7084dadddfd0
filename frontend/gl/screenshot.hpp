#pragma once

#include "frontend/render/bitmap.hpp"

#include <glm/vec2.hpp>

#include <string>

namespace jc {

// Reads the default framebuffer (the frame just drawn, before the swap) into an image, top row first.
Bitmap readFramebuffer(glm::ivec2 size);
// Writes an image as PNG; false with the reason when the file cannot be written.
bool writePng(const std::string& path, const Bitmap& image, std::string* error);

}  // namespace jc
