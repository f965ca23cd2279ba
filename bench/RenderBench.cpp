#include "Row.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

/// A row of sprites, ten deep, of which the camera sees the first hundred. Every tenth one smoulders.
void Populate(test::EngineDriver& engine, std::int64_t count) {
    engine.Spawn(R"({"position": [0, 5, -10], "components": {"Camera": {}}})");
    const auto plain = engine.Spawn(R"({"components": {"SpriteRenderer": {"sprite": "backdrops/firefly"}}})");
    const auto smoking = engine.Spawn(R"({"components": {"ParticleSystem": {"loop": true, "rate": 20}}})");
    for (int index = 0; index < count; ++index)
        Instantiate(index % 10 ? plain : smoking)->SetPosition({index / 10, index % 10, 0});
    engine.Frames(2);
}

/// A frame with 20,000 may take at most 1.5 times as long as one with 1,000.
void FrameWithOffScreenRenderers(benchmark::State& state) {
    test::EngineDriver engine;
    Populate(engine, state.range());
    for (auto _ : state) engine.Frames();
}
BENCH_ROW(FrameWithOffScreenRenderers)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

/// Drawing and reading back a 720p picture over a full backdrop, without bloom and with it.
void RasterisedFrame(benchmark::State& state) {
    test::EngineDriver engine;
    Populate(engine, 1000);
    engine.Spawn(
        R"({"position": [0, 5, 9], "components": {"SpriteRenderer": {"sprite": "backdrops/marsh", "size": [20, 10]}}})");
    if (state.range())
        engine.Spawn(
            R"({"components": {"Camera": {"depth": 1, "layerMask": 0, "clears": false}, "Bloom": {}}})");
    engine.GetEngine().Capture();
    for (auto _ : state) benchmark::DoNotOptimize(engine.GetEngine().Capture());
    state.counters["draw calls"] = Graphics::DrawCalls();
}
BENCH_ROW(RasterisedFrame)->Arg(false)->Arg(true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
