#pragma once

#include <benchmark/benchmark.h>

#include <exception>

namespace bench {

/// Runs a row's body. A row that throws ends in that error as its own: the rows after it are still measured,
/// and its verdict is a miss that names the error.
template <void (*Body)(benchmark::State&)>
void EndingInItsError(benchmark::State& state) {
    try {
        Body(state);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    } catch (...) {
        state.SkipWithError("it threw what is not an error");
    }
}

} // namespace bench

/// Registers a row of the bench, as `BENCHMARK` does, ending in its own error if it throws.
#define BENCH_ROW(body)                                                                                      \
    BENCHMARK_PRIVATE_DECLARE(body) = ::benchmark::RegisterBenchmark(#body, &::bench::EndingInItsError<body>)
