#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::test {

/// How often this thread has called `new` so far.
std::size_t AllocationCount();
/// How many bytes this thread has taken with `new` and not yet given back.
std::ptrdiff_t BytesInUse();
/// The most that `BytesInUse` has been since this was last called, which starts the count again from now.
std::ptrdiff_t TakePeakBytesInUse();
/// The same two counts of bytes over every thread of the process, for what workers take.
std::ptrdiff_t ProcessBytesInUse();
std::ptrdiff_t TakeProcessPeakBytesInUse();
/// Whether the counts are kept: the sanitizers bring their own `new`.
bool AllocationsAreCounted();
/// What the process holds in memory, by the system's count of that name ("VmRSS:", "VmHWM:").
std::int64_t ResidentBytes(std::string_view count);

} // namespace engine::test
