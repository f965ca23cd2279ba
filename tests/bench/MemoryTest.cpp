#include "Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace bench {
namespace {

using Blocks = std::vector<std::unique_ptr<char[]>>;

/// That many megabytes in blocks small enough for the allocator to keep once freed, each page touched.
Blocks Hold(int megabytes) {
    constexpr std::size_t kBlock = 64 * 1024;
    Blocks blocks(static_cast<std::size_t>(megabytes) * 1024 * 1024 / kBlock);
    for (auto& block : blocks) {
        block = std::make_unique_for_overwrite<char[]>(kBlock);
        std::memset(block.get(), 1, kBlock);
    }
    return blocks;
}

TEST(BenchMemory, AMeasuresOwnPeakOwesNothingToWhatEarlierMeasuresHeldOrFreed) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP()
        << "the sanitizer's allocator keeps what is freed in its own way, and the bench runs without it";
#endif
#endif
    // An earlier measure held much and freed it, all but what it keeps above it, as a game leaves its heap:
    // what is held again of it is the next measure's own.
    Blocks earlier = Hold(96);
    const Blocks kept = Hold(1);
    earlier.clear();
    const OwnPeak first;
    Blocks held = Hold(48);
    EXPECT_GT(first.BeyondTheStartMegabytes(), 40);

    // The peak that it reached is not the next one's.
    held.clear();
    const OwnPeak next;
    EXPECT_LT(next.BeyondTheStartMegabytes(), 8);
}

} // namespace
} // namespace bench
