#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace engine::detail {

/// One started task: its outermost coroutine, and where the innermost one waits.
struct TaskState {
    explicit TaskState(Task task);

    bool IsDue() const;
    void Resume();
    void Stop();

    Task root;
    Task::Frame leaf;
    Wait wait;
    double dueTime = 0;
    int waitFrame = 0;
    int dueStep = 0;
    bool resuming = false;
    bool ended = false;
};

/// The waiting tasks and the delayed calls of the run.
class Scheduler {
public:
    enum class Stage { Step, Timed, EndOfFrame, Count };

    struct DelayedCall {
        Ref<Component> owner;
        Action<> call;
        double dueTime = 0;
        float interval = 0;
        /// The owner that the entry is counted for while it can still run.
        const Component* counted = nullptr;
    };

    void Advance(std::shared_ptr<TaskState> task);
    void Resume(Stage stage);
    int StepNumber() const { return _steps; }
    /// Brings a wait for `Steps` forward to the next step.
    void Hasten(const std::shared_ptr<TaskState>& task);

    void Add(DelayedCall call);
    /// Cancels the owner's calls that equal `call`, or all of them. It looks through the calls only for an
    /// owner that has one waiting, so that a stage's components can all cancel theirs at the cost of those
    /// that wait.
    void Cancel(const Component& owner, const Action<>* call = nullptr);
    void RunDelayedCalls();

private:
    using Queue = std::vector<std::shared_ptr<TaskState>>;

    /// Leaves `entry` uncounted, and tells whether its owner has others waiting.
    bool Uncount(DelayedCall& entry);
    bool Forget(const Component* owner);

    std::array<Queue, static_cast<int>(Stage::Count)> _waiting;
    Queue _passing;
    /// Those that wait for `Steps`, the soonest first, each by the step that it was due in when filed: one
    /// that has been brought forward since is also filed anew, and its first entry passed over.
    std::vector<std::pair<int, std::shared_ptr<TaskState>>> _later;
    int _steps = 0;
    /// The entries stay in place while calls run; one is cancelled by clearing its owner.
    std::vector<DelayedCall> _calls;
    /// How many of `_calls` each owner has waiting.
    std::unordered_map<const Component*, int> _waitingCalls;
};

} // namespace engine::detail
