#include "engine/base/Error.h"
#include "levels/LevelMode.h"
#include "levels/files/LevelLimits.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "support/LevelGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

using namespace Script;

/// The kinds of which a level holds a bounded number, with that number: every source that the reader holds
/// to a count of its own.
std::vector<std::pair<int, int>> LimitedKinds() {
    LevelDriver game;
    std::vector<std::pair<int, int>> kinds;
    for (const auto& [srcId, count] : LevelLimits::OfTheGame().limitCounts) kinds.emplace_back(srcId, count);
    std::ranges::sort(kinds);
    return kinds;
}

/// The longest of the frames of 12 s of a run through the level, in a game of its own.
double LongestFrameOf(LevelDriver& game, const HandMadeLevel& level) {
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

/// So many of the kind side by side, each on cells of its own as the editor places them, over every row that
/// players place on, from a few columns after the start: the runner meets them at once, and has them all
/// around it. A kind of which the stage holds fewer, so large is each, is placed as often as it holds.
double LongestFrameInAPatch(int srcId, LevelMode mode, int count) {
    constexpr int kFirstColumn = 10, kLowestRow = 2, kRows = 30, kRunOut = 40;
    LevelDriver game; // the kinds' sizes are the game's own
    const LevelLimits limits = LevelLimits::OfTheGame();
    const Vec2 size = limits.sourceSizes.ValueOr(srcId, Vec2(1));
    const int wide = std::max(1, static_cast<int>(std::ceil(size.x)));
    const int high = std::max(1, static_cast<int>(std::ceil(size.y)));
    const int perColumn = std::max(1, kRows / high);
    count = std::min(count, (limits.columns - kFirstColumn - kRunOut) / wide * perColumn);
    const int columns = (count + perColumn - 1) / perColumn * wide;
    HandMadeLevel level{.mode = static_cast<int>(mode), .length = kFirstColumn + columns + kRunOut};
    for (int i = 0; i < count; ++i)
        level.Put(srcId, kFirstColumn + i / perColumn * wide, kLowestRow + i % perColumn * high);
    return LongestFrameOf(game, level);
}

/// Each kind's longest frame is a counter of its own; "longest_ms" is the longest of them.
void LimitedKindsAtTheirCounts(benchmark::State& state) {
    const auto kinds = LimitedKinds();
    double longest = 0;
    for (auto _ : state)
        for (const auto& [srcId, count] : kinds) {
            // As many as a level may hold, as close together as the editor places them.
            const double frame = LongestFrameInAPatch(srcId, LevelMode::Parkour, count);
            state.counters[fmt::format("kind_{}_x{}_ms", srcId, count)] = frame;
            longest = std::max(longest, frame);
        }
    state.counters["longest_ms"] = longest;
    state.counters["kinds"] = static_cast<double>(kinds.size());
}
BENCHMARK(LimitedKindsAtTheirCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The kinds of object that a level may hold as many of as it holds objects, those that a player's picture
/// skins among them, each with the first mode in which the palette offers it. `BENCH_KINDS`, a list of source
/// ids, narrows them while one kind is being worked on.
std::vector<std::pair<int, LevelMode>> UncountedKinds() {
    LevelDriver game;
    std::set<int> chosen;
    if (const char* named = std::getenv("BENCH_KINDS")) {
        std::istringstream ids(named);
        for (std::string id; std::getline(ids, id, ',');) chosen.insert(std::atoi(id.c_str()));
    }
    const LevelLimits limits = LevelLimits::OfTheGame();
    const DataConfigManager& tables = *DataConfigManager::GetInstance();
    std::map<int, LevelModeSupport> offered;
    for (const auto& entry :
         tables.GetConfigData<EditSourcePageListData>("edit_source_page_list")->SourceList)
        offered.try_emplace(static_cast<int>(entry->SrcId), entry->levelMode);
    std::map<int, LevelMode> kinds;
    for (const auto& source : tables.GetConfigData<EditSourceListData>("edit_source_list_data")->SourceList) {
        const int srcId = source->SrcId;
        if (source->Type == ObjectType::Other || source->Type == ObjectType::Player ||
            limits.limitCounts.Contains(srcId) || (!chosen.empty() && !chosen.contains(srcId)))
            continue;
        const auto modes = offered.find(srcId);
        for (const LevelMode mode : {LevelMode::Parkour, LevelMode::Free, LevelMode::Shooter})
            if (modes == offered.end() || static_cast<int>(modes->second) & (2 << static_cast<int>(mode))) {
                kinds.try_emplace(srcId, mode);
                break;
            }
    }
    return {kinds.begin(), kinds.end()};
}

/// Each kind's longest frame is a counter of its own; "longest_ms" is the longest of them, and "longest_kind"
/// the kind that made it. A level that does not start is named, and counted in "unplayed".
void UncountedKindsInOnePatch(benchmark::State& state) {
    const auto kinds = UncountedKinds();
    const int count = static_cast<int>(state.range(0));
    double longest = 0;
    int longestKind = 0, unplayed = 0;
    for (auto _ : state)
        for (const auto& [srcId, mode] : kinds) try {
                const double frame = LongestFrameInAPatch(srcId, mode, count);
                state.counters[fmt::format("kind_{}_ms", srcId)] = frame;
                if (frame > longest) longest = frame, longestKind = srcId;
            } catch (const engine::Error& error) {
                ++unplayed;
                fmt::print(stderr, "A level of {} of kind {} was not played: {}\n", count, srcId,
                           error.what());
            }
    state.counters["longest_ms"] = longest;
    state.counters["longest_kind"] = longestKind;
    state.counters["kinds"] = static_cast<double>(kinds.size());
    state.counters["unplayed"] = unplayed;
}
BENCHMARK(UncountedKindsInOnePatch)->Arg(2000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
