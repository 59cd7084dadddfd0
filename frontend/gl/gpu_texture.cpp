#include "frontend/gl/gpu_texture.hpp"

#include "frontend/gl/gl_api.hpp"

#include <algorithm>
#include <vector>

namespace jc {
namespace {

// The next mip level of an RGBA8 image: each texel the average of the (up to) 2×2 below it.
std::vector<uint8_t> halved(const uint8_t* pixels, int width, int height, int& outWidth, int& outHeight) {
    outWidth = std::max(1, width / 2);
    outHeight = std::max(1, height / 2);
    std::vector<uint8_t> out(static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4);
    for (int y = 0; y < outHeight; ++y)
        for (int x = 0; x < outWidth; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int c = 0; c < 4; ++c) {
                const auto at = [&](int px, int py) {
                    return static_cast<int>(
                        pixels[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 4 +
                               static_cast<size_t>(c)]);
                };
                const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                out[(static_cast<size_t>(y) * static_cast<size_t>(outWidth) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    return out;
}

}  // namespace

GpuTexture::GpuTexture(const Bitmap& image, const TextureOptions& options)
    : width_(image.empty() ? 1 : image.width), height_(image.empty() ? 1 : image.height), options_(options) {
    static const uint8_t white[4] = {255, 255, 255, 255};
    create(image.empty() ? white : image.rgba.data());
}

GpuTexture::GpuTexture(int width, int height, const TextureOptions& options)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), options_(options) {
    std::vector<uint8_t> clear(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    create(clear.data());
}

void GpuTexture::create(const uint8_t* pixels) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mag = options_.nearest ? GL_NEAREST : GL_LINEAR;
    GLint minFilter = mag;
    // Bilinear within the nearest mip level: trilinear costs twice the texel reads, which a
    // software rasteriser feels, and on a low-poly town the difference is hard to see.
    if (options_.mipmaps) minFilter = options_.nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    if (options_.mipmaps) uploadMipmaps(pixels);
}

void GpuTexture::uploadMipmaps(const uint8_t* pixels) {
    // Made here rather than by glGenerateMipmap: a software driver makes them by drawing, and
    // the first such draw compiles its shaders, a tenth of a second in the middle of a frame.
    std::vector<uint8_t> level;
    int width = width_, height = height_;
    for (int n = 1; width > 1 || height > 1; ++n) {
        int w = 0, h = 0;
        level = halved(n == 1 ? pixels : level.data(), width, height, w, h);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        width = w;
        height = h;
    }
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &id_); }

void GpuTexture::update(int x, int y, const Bitmap& pixels) {
    if (pixels.empty()) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::bind(unsigned unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace jc
