#include "Row.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

#include <chrono>

namespace engine::test {
namespace {

/// A frame in which one body paces and probes among resting tiles. It should not grow with their number.
void FrameWithRestingColliders(benchmark::State& state) {
    EngineDriver driver;
    Time::SetFixedDelta(1.0f / 120);
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> tile = SceneObject::Create("tile");
        tile->SetPosition({i / 10, -(i % 10), 0});
        tile->AddComponent<BoxCollider>();
    }
    const Ref<SceneObject> runner = driver.Spawn(R"({"position": [50, 1.5, 0], "components": {
        "Body": {"sleepThreshold": 0}, "CapsuleCollider": {"height": 2, "friction": 0}}})");
    const Ref<Body> body = runner->GetComponent<Body>();
    driver.Frames(2);

    std::array<Hit, 16> hits;
    int frame = 0;
    for (auto _ : state) {
        body->SetVelocity({frame++ / 60 % 2 ? -10 : 10, 0, 0});
        benchmark::DoNotOptimize(Physics::BoxCast({runner->Position(), Vec3(0.5f)}, {0, -1, 0}, 1.5f, hits));
        driver.Frames();
    }
}
BENCH_ROW(FrameWithRestingColliders)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

/// A stage's resting colliders switched off and on again, and made ready to be met, as a level that is played
/// again switches them: each comes back where it stood, which should cost little more than looking at them.
/// The frame that follows, which finds their contacts whatever became of them, is left out. The stage comes
/// after a few large levels have come and gone, as a player's does, and should cost what it costs in a
/// fresh game.
void ReplayOfRestingColliders(benchmark::State& state) {
    EngineDriver driver;
    Time::SetFixedDelta(1.0f / 120);
    const std::vector<Ref<SceneObject>> survivors = LeaveLevelsBehind(3, 100'000);
    std::vector<Ref<BoxCollider>> tiles;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SceneObject> tile = SceneObject::Create("tile");
        tile->SetPosition({i / 10, -(i % 10), 0});
        tiles.push_back(tile->AddComponent<BoxCollider>());
    }
    driver.Spawn(R"({"position": [50, 1.5, 0], "components": {
        "Body": {"sleepThreshold": 0}, "CapsuleCollider": {"height": 2, "friction": 0}}})");
    driver.Frames(2);

    std::array<Ref<Collider>, 4> found;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const Ref<BoxCollider>& tile : tiles) tile->SetEnabled(false);
        for (const Ref<BoxCollider>& tile : tiles) tile->SetEnabled(true);
        // A query brings the index up to date with them.
        benchmark::DoNotOptimize(Physics::OverlapBox({{0, 0, 0}, Vec3(0.1f)}, found));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        driver.Frames();
    }
}
BENCH_ROW(ReplayOfRestingColliders)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine::test
