/*
 * Joins coroutines to the scheduler. Awaiting a Task enters it at once and links it to its
 * awaiter, which goes on when it finishes; awaiting a Wait records the innermost coroutine and its
 * due times in the shared TaskState, and control returns to the scheduler.
 */
#include "engine/scene/Task.h"

#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Task::~Task() {
    if (_frame) _frame.destroy();
}

std::coroutine_handle<> Task::await_suspend(Frame parent) {
    _frame.promise().parent = parent;
    // Handed down at each level, so that a wait at any depth finds the state of the one started
    // task.
    _frame.promise().state = parent.promise().state;
    return _frame;
}

void Task::await_resume() const {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

std::coroutine_handle<> detail::TaskPromise::Finish::await_suspend(Task::Frame frame) noexcept {
    if (frame.promise().parent) return frame.promise().parent;
    // The outermost coroutine has no awaiter, so control falls back to whoever resumed the task.
    return std::noop_coroutine();
}

void Wait::await_suspend(Task::Frame frame) {
    detail::TaskState& task = *frame.promise().state;
    task.leaf = frame;
    task.waitFrame = Time::FrameCount();
    task.dueTime = (what == For::RealSeconds ? Time::Realtime() : Time::Precise()) + seconds;
    // Steps(3) awaited in step 10 is due in step 13.
    task.dueStep = RunState<detail::Scheduler>().StepNumber() + steps;
    task.wait = std::move(*this);
}

int StepNumber() { return RunState<detail::Scheduler>().StepNumber(); }

TaskHandle StartRunTask(Task task) {
    const auto state = std::make_shared<detail::TaskState>(std::move(task));
    // Runs the task up to its first wait before the handle is returned. The handle holds only a
    // weak reference, so it does not keep the task alive.
    RunState<detail::Scheduler>().Advance(state);
    return TaskHandle(state);
}

bool TaskHandle::IsRunning() const {
    const auto task = _state.lock();
    return task && !task->ended;
}

void TaskHandle::ResumeAtNextStep() const {
    if (const auto task = _state.lock(); task && !task->ended) RunState<detail::Scheduler>().Hasten(task);
}

void TaskHandle::Stop() {
    // Ending the task can free the object that holds this handle.
    const auto task = std::exchange(*this, {})._state.lock();
    if (task) task->Stop();
}

} // namespace engine
