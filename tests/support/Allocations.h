#pragma once

#include <cstddef>

namespace engine::test {

/// How often this thread has called `new` so far.
std::size_t AllocationCount();

} // namespace engine::test
