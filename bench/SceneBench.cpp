#include "Row.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

/// Waits for something to happen to it, as most of a level's objects do.
struct Idler : Component {
    void OnFirstFrame() override { started = true; }
    bool started = false;
};

struct Walker : Component {
    void OnFrame() override { Owner()->SetPosition(Owner()->Position() + Vec3(0.01f, 0, 0)); }
};

/// A frame with 20,000 may take at most 1.5 times as long as one with 1,000.
void FrameWithIdleComponents(benchmark::State& state) {
    EngineDriver driver;
    for (int i = 0; i < state.range(); ++i) SceneObject::Create("idler")->AddComponent<Idler>();
    SceneObject::Create("walker")->AddComponent<Walker>();
    driver.Frames(2);
    for (auto _ : state) driver.Frames();
}
BENCH_ROW(FrameWithIdleComponents)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine::test
