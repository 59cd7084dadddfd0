#pragma once

#include "frontend/gl/gpu_texture.hpp"

#include <glm/vec2.hpp>

#include <memory>

namespace jc {

// An offscreen picture a camera draws into (a map shown inside the UI): colour texture plus
// depth. Its texture's v = 0 is the picture's bottom row, as GL draws it.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes this the framebuffer GL draws into.
    void bind() const;
    const GpuTexture& texture() const { return *colour_; }
    glm::ivec2 size() const { return size_; }
    bool complete() const { return complete_; }

private:
    glm::ivec2 size_;
    std::unique_ptr<GpuTexture> colour_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    bool complete_ = false;
};

}  // namespace jc
