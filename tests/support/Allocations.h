#pragma once

#include <cstddef>

namespace engine::test {

/// How often this thread has called `new` so far.
std::size_t AllocationCount();
/// How many bytes this thread has taken with `new` and not yet given back.
std::ptrdiff_t BytesInUse();
/// The most that `BytesInUse` has been since this was last called, which starts the count again from now.
std::ptrdiff_t TakePeakBytesInUse();
/// Whether the two counts are kept: the sanitizers bring their own `new`.
bool AllocationsAreCounted();

} // namespace engine::test
