#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "support/LevelGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Script;

/// The kinds of which a level holds a bounded number, with that number.
std::vector<std::pair<int, int>> LimitedKinds() {
    LevelDriver game;
    std::vector<std::pair<int, int>> kinds;
    const auto sources =
        DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>("edit_source_list_data");
    for (const auto& source : sources->SourceList)
        if (source->LimitCount < 1000) kinds.emplace_back(source->SrcId, source->LimitCount);
    return kinds;
}

/// The longest of the frames of 12 s of a run through a level that holds as many of the kind as a level may,
/// all in one place, where their shots and contacts are the most: the worst that another player's level of
/// them can be.
double LongestFrameWith(int srcId, int count) {
    HandMadeLevel level{.length = 200};
    for (int i = 0; i < count; ++i) level.Place(srcId, {12.5f, 8.5f});
    LevelDriver game;
    game.Play(level);
    double longest = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        const auto before = std::chrono::steady_clock::now();
        game.Frames();
        longest = std::max(
            longest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    return longest;
}

/// Each kind's longest frame is a counter of its own; "longest_ms" is the longest of them.
void LimitedKindsAtTheirCounts(benchmark::State& state) {
    const auto kinds = LimitedKinds();
    double longest = 0;
    for (auto _ : state)
        for (const auto& [srcId, count] : kinds) {
            const double frame = LongestFrameWith(srcId, count);
            state.counters[fmt::format("kind_{}_x{}_ms", srcId, count)] = frame;
            longest = std::max(longest, frame);
        }
    state.counters["longest_ms"] = longest;
    state.counters["kinds"] = static_cast<double>(kinds.size());
}
BENCHMARK(LimitedKindsAtTheirCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
