/*
 * Replaces the global new and delete to tally what malloc really hands out, for the calling thread
 * and for the whole process. Reading a peak restarts it from the present level, so a measurement
 * takes the peak once before the work and once after.
 */
#include "support/Allocations.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <utility>

namespace {
constinit thread_local std::size_t count = 0;
// Falls below zero on a thread that frees more than it took, such as memory from another thread.
constinit thread_local std::ptrdiff_t bytes = 0;
constinit thread_local std::ptrdiff_t peak = 0;
constinit std::atomic<std::ptrdiff_t> processBytes = 0;
constinit std::atomic<std::ptrdiff_t> processPeak = 0;

/// What the counting `new` and `delete` below note, where they are ours.
[[maybe_unused]] void Count(std::ptrdiff_t size) {
    bytes += size;
    peak = std::max(peak, bytes);
    const std::ptrdiff_t inUse = processBytes += size;
    // A failed exchange reloads `most`, so the loop ends once another thread has stored a peak at
    // least as high.
    for (std::ptrdiff_t most = processPeak;
         inUse > most && !processPeak.compare_exchange_weak(most, inUse);) {
    }
}
} // namespace

std::size_t engine::test::AllocationCount() { return count; }
std::ptrdiff_t engine::test::BytesInUse() { return bytes; }
std::ptrdiff_t engine::test::TakePeakBytesInUse() { return std::exchange(peak, bytes); }
std::ptrdiff_t engine::test::ProcessBytesInUse() { return processBytes; }
std::ptrdiff_t engine::test::TakeProcessPeakBytesInUse() { return processPeak.exchange(processBytes); }

std::int64_t engine::test::ResidentBytes(std::string_view count) {
    std::ifstream status("/proc/self/status");
    // The system counts in kB: "VmRSS: 2048 kB" becomes 2048 << 10 = 2097152 bytes. An absent name
    // gives 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(count)) return std::stoll(line.substr(count.size())) << 10;
    return 0;
}

// The address and thread sanitizers bring their own `new`, so with them nothing is counted.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
bool engine::test::AllocationsAreCounted() { return true; }

void* operator new(std::size_t size) {
    ++count;
    // Asks for one byte at size 0, as malloc may then return null, which would pass for a failure.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    Count(static_cast<std::ptrdiff_t>(malloc_usable_size(memory)));
    return memory;
}
void operator delete(void* memory) noexcept {
    // Takes the usable size as new does, so both sides match; null counts as 0.
    Count(-static_cast<std::ptrdiff_t>(malloc_usable_size(memory)));
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
#else
bool engine::test::AllocationsAreCounted() { return false; }
#endif
