// Counts the allocations made on a thread while it is asked to, for the drawing benchmarks'
// "nothing allocated per frame in a steady scene": every operator new of the program goes
// through here.
#include "bench/render_allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_count = 0;

void* allocate(std::size_t size) {
    if (t_counting) ++t_count;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace jc::bench {

void countAllocations(bool on) { t_counting = on; }
long allocationsCounted() { return t_count; }

}  // namespace jc::bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
