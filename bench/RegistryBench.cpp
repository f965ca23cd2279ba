#include "Row.h"
#include "core/objects/ObjectHolder.h"
#include "support/Framework.h"

namespace ZemCore::test {
namespace {

constexpr int kRows = 10;

/// Fills the stage's first rows with as many objects as the benchmark's argument, and walks a query along
/// them.
void Measure(benchmark::State& state, auto query) {
    Framework framework;
    const int count = static_cast<int>(state.range(0)), columns = count / kRows;
    for (int i = 0; i < count; ++i) framework.Place(Framework::kSmall, Vec2(i / kRows, i % kRows) + 0.5f);
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(*framework.objects, Vec2(turn / kRows, turn % kRows)));
        turn = (turn + 1) % ((columns - kRows) * kRows);
    }
}

void RegistryCellQuery(benchmark::State& state) {
    Measure(state,
            [](const ObjectHolder& objects, Vec2 cell) { return objects.GetObjectAtRefGrid(cell, 0); });
}

void RegistryRangeQuery(benchmark::State& state) {
    Measure(state, [](const ObjectHolder& objects, Vec2 cell) {
        return objects.GetObjectsInRange<CoreObject>({cell.x, 0}, {cell.x + kRows - 1, kRows - 1});
    });
}

// The larger stage may cost at most twice the smaller.
BENCH_ROW(RegistryCellQuery)->Arg(1'000)->Arg(20'000);
BENCH_ROW(RegistryRangeQuery)->Arg(1'000)->Arg(20'000);

} // namespace
} // namespace ZemCore::test
