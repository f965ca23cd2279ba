#pragma once

#include "core/Prelude.h"
#include "engine/base/Run.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

namespace Script {

/// What waits for the runner to stand beyond it to the right, in the order of where it stands, so that a
/// check looks only at what the runner has passed, however much of a stage waits. Each kind of thing has one
/// list, checked in each frame or in each step while anything waits in it.
class RunnerPasses {
public:
    enum class Checked { EachFrame, EachStep };
    /// Told where the runner stands.
    using Passed = std::function<void(float runnerX)>;
    /// Where the runner stands, by the measure of the kind; nothing while there is no runner.
    using RunnerX = std::optional<float> (*)();

    template <class Kind>
    static RunnerPasses& Of(Checked checked, RunnerX runnerX) {
        RunnerPasses& passes = engine::RunState<Kept<Kind>>();
        passes._checked = checked;
        passes._runnerX = runnerX;
        passes._check = &CheckKept<Kind>;
        return passes;
    }

    /// Once, at the first check that finds the runner beyond `x`. Waiting again takes the place of the last.
    void Wait(const void* who, float x, Passed passed);
    void Forget(const void* who);
    /// Tells each that the runner is now beyond, from the leftmost on; those at one place in the order that
    /// they began to wait. Each may wait again.
    void Check(float runnerX);

private:
    template <class Kind>
    struct Kept;
    template <class Kind>
    static void CheckKept(float /*step*/);

    void Listen(bool listening) const;

    using ByPlace = std::multimap<float, std::pair<const void*, Passed>>;
    ByPlace _byPlace;
    std::unordered_map<const void*, ByPlace::iterator> _places;
    Checked _checked = Checked::EachFrame;
    RunnerX _runnerX = nullptr;
    void (*_check)(float) = nullptr;
};

template <class Kind>
struct RunnerPasses::Kept : RunnerPasses {};

template <class Kind>
void RunnerPasses::CheckKept(float /*step*/) {
    RunnerPasses& passes = engine::RunState<Kept<Kind>>();
    if (const std::optional<float> runnerX = passes._runnerX()) passes.Check(*runnerX);
}

} // namespace Script
