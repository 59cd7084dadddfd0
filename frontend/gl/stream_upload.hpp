#pragma once

#include <cstddef>

namespace jc {

// Copies per-frame data into the buffer bound to `target` in new storage of `capacity` bytes,
// doubling the capacity when the data outgrows it.
void streamUpload(unsigned target, const void* data, size_t bytes, size_t& capacity);

}  // namespace jc
