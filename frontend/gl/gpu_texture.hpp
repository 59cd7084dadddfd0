#pragma once

#include "frontend/render/bitmap.hpp"

namespace jc {

struct TextureOptions {
    bool repeat = true;
    bool mipmaps = true;
    bool nearest = false;
};

// An RGBA8 2D texture; row 0 of the image is v = 0.
class GpuTexture {
public:
    GpuTexture(const Bitmap& image, const TextureOptions& options);
    // An empty (transparent) texture of the given size, filled piecewise with `update`.
    GpuTexture(int width, int height, const TextureOptions& options);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Replaces a rectangle of texels (x, y from the top-left, as in Bitmap).
    void update(int x, int y, const Bitmap& pixels);
    void bind(unsigned unit) const;
    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void create(const uint8_t* pixels);
    // Uploads the mip levels below the full-size image, made from it.
    void uploadMipmaps(const uint8_t* pixels);
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
    TextureOptions options_;
};

}  // namespace jc
