#include "frontend/gl/gpu_texture.hpp"

#include "frontend/gl/gl_api.hpp"

#include <vector>

namespace jc {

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
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
