#pragma once

#include <cstddef>

namespace jc {

// Copies per-frame data into the buffer bound to `target`, growing its store (doubling) only
// when the data outgrows `capacity`, so steady frames reuse the same storage.
void streamUpload(unsigned target, const void* data, size_t bytes, size_t& capacity);

}  // namespace jc
