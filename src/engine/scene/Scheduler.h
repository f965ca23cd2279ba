#pragma once

#include "engine/scene/Component.h"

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
    };

    void Advance(std::shared_ptr<TaskState> task);
    void Resume(Stage stage);

    void Add(DelayedCall call) { _calls.push_back(std::move(call)); }
    /// The entries stay in place while calls run; one is cancelled by clearing its owner.
    std::span<DelayedCall> Calls() { return _calls; }
    void RunDelayedCalls();

private:
    using Queue = std::vector<std::shared_ptr<TaskState>>;

    std::array<Queue, static_cast<int>(Stage::Count)> _waiting;
    Queue _passing;
    std::vector<DelayedCall> _calls;
};

} // namespace engine::detail
