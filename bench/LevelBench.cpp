#include "Row.h"
#include "audio/AudioProcessor.h"
#include "engine/render/Graphics.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

/// Frames of a run (logic, physics and draw list) through levels that differ in length only.
void FrameOfALevel(benchmark::State& state) {
    constexpr int kPerColumn = 8;
    const int count = static_cast<int>(state.range(0));
    HandMadeLevel level{.length = count / kPerColumn};
    for (int i = 0; i < count; ++i) {
        const int column = i / kPerColumn, row = i % kPerColumn;
        row == 0 ? level.Put(LevelDriver::kCoin, column, 2)
                 : level.Put(row == 1 ? LevelDriver::kSpikes : LevelDriver::kStone, column, 5 + row);
    }
    LevelDriver game;
    game.Play(level);

    std::vector<double> times;
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        game.Frames();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    std::ranges::sort(times);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    game.GetEngine().Capture();
    state.counters["draw_calls"] = engine::Graphics::DrawCalls();
}
BENCH_ROW(FrameOfALevel)->Arg(1000)->Arg(20000)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// From asking for a level to the moment its objects are all built, for levels that differ in length only.
void LoadALevel(benchmark::State& state) {
    constexpr int kPerColumn = 8;
    const int count = static_cast<int>(state.range(0));
    HandMadeLevel level{.length = count / kPerColumn};
    for (int i = 0; i < count; ++i)
        level.Put(i % kPerColumn ? LevelDriver::kStone : LevelDriver::kCoin, i / kPerColumn,
                  2 + i % kPerColumn);
    LevelDriver game;
    LevelDriver::Install(level);
    for (auto _ : state) {
        const auto before = std::chrono::steady_clock::now();
        LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
        game.Await(LevelDriver::Levels().LevelPlayInitedEvent);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
        LevelDriver::Levels().QuitLevel();
        game.Frames(5);
    }
}
BENCH_ROW(LoadALevel)->Arg(1000)->Arg(20000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A whole frame of the first built-in level, rasterised at 1280x720 by whatever driver is at hand (Mesa's
/// software one on a machine without a graphics card).
void DrawnFrameOfTheFirstLevel(benchmark::State& state) {
    LevelDriver game;
    LevelDriver::Levels().PlayLevel(LevelType::Internal, "1", Make<LevelPlayLocalTrick>());
    game.WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
    game.Run(2);
    game.GetEngine().Capture();
    for (auto _ : state) {
        game.Frames();
        benchmark::DoNotOptimize(game.GetEngine().Capture());
    }
    state.counters["draw_calls"] = engine::Graphics::DrawCalls();
}
BENCH_ROW(DrawnFrameOfTheFirstLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The wave form of three minutes of stereo sound, which must take less than a second.
void AnalyseATrack(benchmark::State& state) {
    constexpr int kRate = 44'100, kChannels = 2;
    const std::vector<float> samples(180 * kRate * kChannels, 0.25f);
    for (auto _ : state)
        benchmark::DoNotOptimize(AudioProcessor::PreProcessRawData(samples, kRate, kChannels));
}
BENCH_ROW(AnalyseATrack)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Script
