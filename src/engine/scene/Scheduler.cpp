/*
 * Runs the waiting tasks stage by stage, and the delayed calls of components. Advance resumes a
 * task up to its next wait and files it by the kind of that wait: in a stage's queue, or for a
 * count of steps in a heap ordered by due step. Resume takes a stage's queue and either advances,
 * refiles or stops each task. Delayed calls sit in one list, with a count per owner that lets
 * Cancel skip owners without any.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace engine::detail {

// The promise points back here, so the state must stay at one address while the task lives.
TaskState::TaskState(Task task) : root(std::move(task)), leaf(root._frame) { leaf.promise().state = this; }

bool TaskState::IsDue() const {
    using enum Wait::For;
    if (wait.what == Step || wait.what == EndOfFrame) return true;
    // A timed wait never ends in the frame it began in, so even Seconds(0) lasts until a later
    // frame.
    if (Time::FrameCount() == waitFrame) return false;
    switch (wait.what) {
    case Seconds: return Time::Precise() >= dueTime;
    case RealSeconds: return Time::Realtime() >= dueTime;
    case Condition: return wait.condition();
    default: return true;
    }
}

namespace {
// The standard heap puts the greatest first; the reversed comparison brings the earliest step to
// the front.
constexpr auto kSoonestFirst = [](const auto& a, const auto& b) { return a.first > b.first; };
} // namespace

void TaskState::Resume() {
    resuming = true;
    leaf.resume();
    resuming = false;
    // Copied out first, as Stop destroys the frame that holds it.
    const std::exception_ptr error = root._frame.promise().error;
    if (ended || root._frame.done()) Stop();
    if (error) Guarded("task", [&] { std::rethrow_exception(error); });
}

void TaskState::Stop() {
    ended = true;
    // A running coroutine must not be destroyed. The mark is enough: Resume calls Stop again once
    // the task has suspended.
    if (resuming) return;
    wait = {};
    if (const Task::Frame frame = std::exchange(root._frame, {})) frame.destroy();
}

void Scheduler::Advance(std::shared_ptr<TaskState> task) {
    task->Resume();
    if (task->ended) return;
    if (task->wait.what == Wait::For::Steps) {
        _later.emplace_back(task->dueStep, std::move(task));
        std::ranges::push_heap(_later, kSoonestFirst);
        return;
    }
    const Stage stage = task->wait.what == Wait::For::Step         ? Stage::Step
                        : task->wait.what == Wait::For::EndOfFrame ? Stage::EndOfFrame
                                                                   : Stage::Timed;
    _waiting[static_cast<int>(stage)].push_back(std::move(task));
}

void Scheduler::Hasten(const std::shared_ptr<TaskState>& task) {
    if (task->wait.what != Wait::For::Steps || task->dueStep <= _steps + 1) return;
    task->dueStep = _steps + 1;
    // The old entry stays in the heap. At step 10, a task due in 50 is filed again for 11, and the
    // entry for 50 no longer matches its due step.
    _later.emplace_back(task->dueStep, task);
    std::ranges::push_heap(_later, kSoonestFirst);
}

void Scheduler::Resume(Stage stage) {
    Queue& waiting = _waiting[static_cast<int>(stage)];
    if (stage == Stage::Step) {
        ++_steps;
        while (!_later.empty() && _later.front().first <= _steps) {
            std::ranges::pop_heap(_later, kSoonestFirst);
            auto [due, task] = std::move(_later.back());
            _later.pop_back();
            // Passed over: ended, brought forward, or waiting for something else by now.
            if (task->ended || task->wait.what != Wait::For::Steps || task->dueStep != due) continue;
            // Also makes a second entry for the same step be passed over, since the task no longer
            // waits for `Steps`.
            task->wait = NextStep();
            waiting.push_back(std::move(task));
        }
    }
    // Tasks that wait again land in the emptied queue, so none is resumed twice in one pass.
    _passing.swap(waiting);
    // Each task is handed on, not copied: a stage's moving objects wait for every step.
    for (std::shared_ptr<TaskState>& task : _passing) {
        if (task->ended) continue;
        bool orphaned = false;
        // A freed anchor anywhere from the innermost coroutine to the outermost ends the whole
        // task.
        for (Task::Frame frame = task->leaf; frame; frame = frame.promise().parent)
            orphaned |= frame.promise().anchor.IsFreed();

        bool due = false;
        if (orphaned || !Guarded("task", [&] { due = task->IsDue(); })) task->Stop();
        // Asked again because the wait's condition may itself have stopped the task.
        if (task->ended) continue;
        due ? Advance(std::move(task)) : waiting.push_back(std::move(task));
    }
    _passing.clear();
}

void Scheduler::Add(DelayedCall call) {
    call.counted = call.owner.Get();
    ++_waitingCalls[call.counted];
    _calls.push_back(std::move(call));
}

bool Scheduler::Uncount(DelayedCall& entry) { return Forget(std::exchange(entry.counted, nullptr)); }

bool Scheduler::Forget(const Component* owner) {
    const auto found = _waitingCalls.find(owner);
    if (found == _waitingCalls.end()) return false;
    if (--found->second > 0) return true;
    _waitingCalls.erase(found);
    return false;
}

void Scheduler::Cancel(const Component& owner, const Action<>* call) {
    if (!_waitingCalls.contains(&owner)) return;
    for (DelayedCall& entry : _calls) {
        // An entry of a component that lived at the same address before is counted for this one too, and
        // can go with its calls.
        if (entry.counted != &owner || (call && entry.call != *call && entry.owner)) continue;
        entry.owner = nullptr;
        // Returns once the owner's last counted entry is gone, without looking through the rest.
        if (!Uncount(entry)) return;
    }
}

void Scheduler::RunDelayedCalls() {
    // The count is taken beforehand, so calls added by a call wait for the next pass.
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        DelayedCall& entry = _calls[i];
        if (!entry.owner || Time::Precise() < entry.dueTime) continue;
        if (entry.interval > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 10 with
            // interval 0.5 and run at 10.2, it is next due at 10.5.
            entry.dueTime += entry.interval;
        } else {
            entry.owner = nullptr;
            Uncount(entry);
        }
        Guarded("delayed call", entry.call);
    }
    std::erase_if(_calls, [this](const DelayedCall& entry) {
        if (entry.owner) return false;
        // Entries that ran or were cancelled are uncounted already; this settles those whose owner
        // went without a Cancel.
        Forget(entry.counted);
        return true;
    });
}

} // namespace engine::detail
