#include "frontend/gl/stream_upload.hpp"

#include "frontend/gl/gl_api.hpp"

#include <algorithm>

namespace jc {

void streamUpload(unsigned target, const void* data, size_t bytes, size_t& capacity) {
    if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
    // Fresh storage every time: overwriting storage that queued draws still read would make
    // the driver finish those draws first, and a second camera pass would wait for the first.
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace jc
