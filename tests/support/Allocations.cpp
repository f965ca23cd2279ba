#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
constinit thread_local std::size_t count = 0;
}

std::size_t engine::test::AllocationCount() { return count; }

// The address and thread sanitizers bring their own `new`, so with them nothing is counted.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif
