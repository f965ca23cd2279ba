#include "EditorFill.h"
#include "Row.h"
#include "engine/render/Picture.h"

namespace bench {

void Fill(Script::EditingGame& game, std::int64_t count) {
    using Script::EditAction, Script::EditingGame, Script::Vec3;
    for (int index = static_cast<int>(count) - 1; index >= 0; --index) {
        const Vec3 centre(40.5f + index / 10, 2.5f + index % 10, 0);
        EditAction::MoveObject(EditAction::CreateObject(EditingGame::kBlock, centre), centre);
    }
    game.Run(1);
}

} // namespace bench

namespace {

using namespace Script;
using bench::Fill;

/// With 20,000 objects this may take at most twice as long as with 1,000.
void PlaceSelectAndErase(benchmark::State& state) {
    EditingGame game;
    Fill(game, state.range());
    for (auto _ : state) {
        game.Pick(EditingGame::kBlock);
        game.ClickCell({8, 6});
        game.PutToolAway();
        game.ClickCell({8, 6});
        game.Raise(EraseEvent(true));
        game.ClickCell({8, 6});
    }
}
BENCH_ROW(PlaceSelectAndErase)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

/// Under half a second.
void SaveLargeLevel(benchmark::State& state) {
    EditingGame game;
    Fill(game, 20000);
    // A game in a window has set up its renderer long before it draws a thumbnail.
    game.GetEngine().Capture();
    for (auto _ : state) benchmark::DoNotOptimize(game.Levels().SaveLevel());
}
BENCH_ROW(SaveLargeLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
