#include "physics/RunnerPasses.h"
#include "core/timers/Timer.h"

#include <gmock/gmock.h>

namespace Script {
namespace {

using testing::ElementsAre;

float gRunnerX = 0;
std::optional<float> RunnerX() { return gRunnerX; }

TEST(RunnerPasses, TellsWhatTheRunnerPassedOnceLeftmostFirstAndComesBackForANewcomer) {
    struct Kind;
    RunnerPasses& passes = RunnerPasses::Of<Kind>(RunnerPasses::Checked::EachFrame, &RunnerX);
    List<std::string> told;
    const int a = 0, b = 0, c = 0, d = 0;
    const auto note = [&](std::string name) { return [&told, name](float) { told.push_back(name); }; };
    passes.Wait(&a, 5, note("a"));
    passes.Wait(&b, 2, note("b"));
    passes.Wait(&c, 5, note("c"));
    passes.Wait(&d, 9, note("d"));
    passes.Forget(&c);
    // One that waits again stands where it now waits, after those that were there before it.
    passes.Wait(&b, 5, [&](float runnerX) {
        told.push_back("b");
        if (runnerX < 6) passes.Wait(&b, 6, note("b again"));
    });

    gRunnerX = 5;
    Timer::OnUpdate(0);
    EXPECT_THAT(told, ElementsAre());
    gRunnerX = 5.5f;
    Timer::OnUpdate(0);
    Timer::OnUpdate(0);
    EXPECT_THAT(told, ElementsAre("a", "b"));
    gRunnerX = 20;
    Timer::OnUpdate(0);
    EXPECT_THAT(told, ElementsAre("a", "b", "b again", "d"));

    // With nothing left, it leaves the frame; a newcomer brings it back.
    passes.Wait(&c, 30, note("c"));
    gRunnerX = 31;
    Timer::OnUpdate(0);
    EXPECT_THAT(told, ElementsAre("a", "b", "b again", "d", "c"));
}

} // namespace
} // namespace Script
