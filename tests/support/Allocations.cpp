#include "support/Allocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <utility>

namespace {
constinit thread_local std::size_t count = 0;
constinit thread_local std::ptrdiff_t bytes = 0;
constinit thread_local std::ptrdiff_t peak = 0;
} // namespace

std::size_t engine::test::AllocationCount() { return count; }
std::ptrdiff_t engine::test::BytesInUse() { return bytes; }
std::ptrdiff_t engine::test::TakePeakBytesInUse() { return std::exchange(peak, bytes); }

std::int64_t engine::test::ResidentBytes(std::string_view count) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(count)) return std::stoll(line.substr(count.size())) << 10;
    return 0;
}

// The address and thread sanitizers bring their own `new`, so with them nothing is counted.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
bool engine::test::AllocationsAreCounted() { return true; }

void* operator new(std::size_t size) {
    ++count;
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    bytes += static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    peak = std::max(peak, bytes);
    return memory;
}
void operator delete(void* memory) noexcept {
    bytes -= static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
#else
bool engine::test::AllocationsAreCounted() { return false; }
#endif
