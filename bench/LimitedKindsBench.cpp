#include "PlayedInAWindow.h"
#include "Row.h"
#include "levels/LevelMode.h"
#include "levels/files/LevelLimits.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "support/LevelGame.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Script;

/// What a run through a level of one kind found.
struct Played {
    double longestMs = 0;
    /// The objects of the kind that the level was given, and those that it held once started.
    int placed = 0;
    int held = 0;
};

/// The longest of the frames of 12 s of a run through the level, then of its start again by the pause menu's
/// Replay and 3 s of the run after it, played on the real clock at the game's 60 frames a second and drawn
/// as the games of this process draw, so that a slow frame takes the steps that its time brings, as it does
/// on a player's computer. Each kind's frames are printed.
Played PlayThrough(LevelDriver& game, int srcId, const HandMadeLevel& level) {
    using Clock = std::chrono::steady_clock;
    game.Play(level);
    Played played;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        played.held += object->GetSrcId() == srcId ? 1 : 0;
    std::vector<double> frames;
    const auto playFor = [&](std::chrono::seconds seconds, double firstFramesExtraMs) {
        const auto start = Clock::now();
        bench::RunPaced(game, [&](double frameMs) {
            frames.push_back(frameMs + std::exchange(firstFramesExtraMs, 0));
            return Clock::now() - start >= seconds;
        });
    };
    playFor(std::chrono::seconds(12), 0);
    // What the pause menu's Replay does, which a player who gives a run up presses: the frame that handles
    // the press also starts the level again.
    const auto pressed = Clock::now();
    LevelDriver::Levels().ResumeLevel(true);
    LevelDriver::Levels().ReplayLevel();
    playFor(std::chrono::seconds(3),
            std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    played.longestMs = std::ranges::max(frames);
    const auto at = std::ranges::max_element(frames) - frames.begin();
    std::ranges::sort(frames);
    fmt::print(
        stderr,
        "Kind {}: {} frames, middle {:.1f} ms, 99th percentile {:.1f} ms, longest {:.1f} ms (frame {})\n",
        srcId, frames.size(), frames[frames.size() / 2], frames[frames.size() * 99 / 100], played.longestMs,
        at);
    return played;
}

/// The kinds that a player may place, those that a player's picture skins among them, each with the first
/// mode in which the palette offers it: those of which a level holds a number of their own (`counted`), or
/// those of which it may hold as many as it holds objects. `BENCH_KINDS`, a list of source ids, narrows them
/// while one kind is being worked on.
std::vector<std::pair<int, LevelMode>> PlacedKinds(bool counted) {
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
        // The runner and its start are no objects of a level in play.
        if (source->Type == ObjectType::Other || source->Type == ObjectType::Player ||
            source->Type == ObjectType::EditStartPoint || limits.limitCounts.Contains(srcId) != counted ||
            (!chosen.empty() && !chosen.contains(srcId)))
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

/// Where a patch of a kind begins.
enum class From {
    /// A few columns after the start, with room to run out after it: the runner meets them at once.
    AfterTheStart,
    /// The stage's first column, with none after it: as many as one layer of the widest stage holds.
    TheStagesEdge
};

/// So many of the kind as densely as the editor lays them, each on cells of its own and touching the ones
/// beside it, above it and below it: a column of them over every row that players place on, then the next
/// column beside it, so that each row is laid end to end. A kind of which the stage holds fewer, so large is
/// each, is placed as often as it holds. Played in a window, as a player's computer draws it.
Played PlayAPatch(int srcId, LevelMode mode, int count, From from) {
    LevelDriver game; // the kinds' sizes are the game's own
    const LevelLimits limits = LevelLimits::OfTheGame();
    const bool atTheEdge = from == From::TheStagesEdge;
    const int firstColumn = atTheEdge ? 0 : 10, runOut = atTheEdge ? 0 : 40;
    const int rows = limits.rows - limits.groundRows;
    const Vec2 size = limits.sourceSizes.ValueOr(srcId, Vec2(1));
    const int wide = std::max(1, static_cast<int>(std::ceil(size.x)));
    const int high = std::max(1, static_cast<int>(std::ceil(size.y)));
    const int perColumn = std::max(1, rows / high);
    count = std::min(count, (limits.columns - firstColumn - runOut) / wide * perColumn);
    const int columns = (count + perColumn - 1) / perColumn * wide;
    HandMadeLevel level{.mode = static_cast<int>(mode), .length = firstColumn + columns + runOut};
    for (int i = 0; i < count; ++i) {
        const Vec2 corner(firstColumn + i / perColumn * wide, limits.groundRows + i % perColumn * high);
        level.Place(srcId, corner + Vec2(wide, high) / 2.0f);
    }
    Played played = PlayThrough(game, srcId, level);
    played.placed = count;
    return played;
}

/// The longest frame of each kind at 20,000, from this run of the bench.
std::map<int, double>& FramesAtTwentyThousand() {
    static std::map<int, double> frames;
    return frames;
}

/// Plays a patch of each kind, as many of it as `countOf` gives, each in a window as a player's computer
/// draws it. Each kind's longest frame is a counter of its own; "longest_ms" is the longest of them, and
/// "longest_kind" the kind that made it. A level that holds fewer of its objects once started than it was
/// given is counted in "short", since a kind whose objects were dropped would play cheaply. A kind that could
/// not be played leaves the others to be played, and then ends the row in its error.
void MeasureKinds(benchmark::State& state, const std::vector<std::pair<int, LevelMode>>& kinds,
                  const std::function<int(int)>& countOf, From from = From::AfterTheStart) {
    double longest = 0;
    int longestKind = 0, shortOf = 0;
    std::vector<std::string> unplayed;
    const bench::WindowedGames window;
    if (!window.IsOpen()) throw std::runtime_error(window.Problem());
    for (auto _ : state)
        for (const auto& [srcId, mode] : kinds) try {
                const Played played = PlayAPatch(srcId, mode, countOf(srcId), from);
                state.counters[fmt::format("kind_{}_ms", srcId)] = played.longestMs;
                if (played.longestMs > longest) longest = played.longestMs, longestKind = srcId;
                if (played.held < played.placed) {
                    ++shortOf;
                    fmt::print(stderr, "A level of {} of kind {} held {} once started\n", played.placed,
                               srcId, played.held);
                }
                if (countOf(srcId) == 20'000 && from == From::AfterTheStart)
                    FramesAtTwentyThousand()[srcId] = played.longestMs;
            } catch (const std::exception& error) {
                unplayed.push_back(fmt::format("kind {}: {}", srcId, error.what()));
            }
    state.counters["longest_ms"] = longest;
    state.counters["longest_kind"] = longestKind;
    state.counters["kinds"] = static_cast<double>(kinds.size());
    state.counters["short"] = shortOf;
    if (unplayed.empty()) return;
    // What the others measured, which the row's error does not carry.
    for (const auto& [name, counter] : state.counters) fmt::print(stderr, "{}: {:g}\n", name, counter.value);
    throw std::runtime_error(fmt::format("{} of the {} kinds were not played: {}", unplayed.size(),
                                         kinds.size(), fmt::join(unplayed, "; ")));
}

/// Each kind of which a level holds a number of its own, at that number: the worst that another player's
/// level of them can be.
void LimitedKindsAtTheirCounts(benchmark::State& state) {
    const engine::Map<int, int> counts = [] {
        LevelDriver game;
        return LevelLimits::OfTheGame().limitCounts;
    }();
    MeasureKinds(state, PlacedKinds(true), [&](int srcId) { return counts.ValueOr(srcId, 0); });
}
BENCH_ROW(LimitedKindsAtTheirCounts)->Iterations(1)->Unit(benchmark::kMillisecond);

void UncountedKindsInOnePatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    MeasureKinds(state, PlacedKinds(false), [count](int) { return count; });
}
BENCH_ROW(UncountedKindsInOnePatch)->Arg(2000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// As many of each kind as one layer of the widest stage holds, from its first column to its last: of the
/// kinds whose frame at 20,000 in this run was over a quarter of the budget and the costliest of them, or of
/// every kind if that was not measured. The others cost too little at 20,000 for half as many again to come
/// near it, and a run of every kind at the most would take hours.
void UncountedKindsFillingALayer(benchmark::State& state) {
    constexpr double kQuarterOfTheBudgetMs = 25;
    std::vector<std::pair<int, LevelMode>> kinds = PlacedKinds(false);
    if (const std::map<int, double>& measured = FramesAtTwentyThousand(); !measured.empty()) {
        const int costliest =
            std::ranges::max_element(measured, {}, &std::pair<const int, double>::second)->first;
        std::erase_if(kinds, [&](const std::pair<int, LevelMode>& kind) {
            const auto found = measured.find(kind.first);
            return found != measured.end() && found->second <= kQuarterOfTheBudgetMs &&
                   kind.first != costliest;
        });
    }
    // As many as the stage holds, from its edge, is as many as one of its layers holds.
    MeasureKinds(state, kinds, [](int) { return std::numeric_limits<int>::max(); }, From::TheStagesEdge);
}
BENCH_ROW(UncountedKindsFillingALayer)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
