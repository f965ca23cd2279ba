#pragma once

#include "engine/base/Link.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace engine {

namespace detail {
struct TaskState;
struct TaskPromise;
} // namespace detail

/// A coroutine that spans frames. It does nothing until `Component::StartTask` or `StartRunTask` starts it or
/// another task awaits it.
///
/// One that is a method keeps its counted object alive, and ends when its component has been freed. It takes
/// its arguments by value, and is never a lambda with captures, which would be gone at the first wait.
class [[nodiscard]] Task {
public:
    using Frame = std::coroutine_handle<detail::TaskPromise>;

    explicit Task(Frame frame) : _frame(frame) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Task();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame parent);
    void await_resume() const;

private:
    friend struct detail::TaskState;
    Frame _frame;
};

/// What a task awaits between frames.
struct [[nodiscard]] Wait {
    enum class For { Frame, Seconds, RealSeconds, Step, EndOfFrame, Condition, Steps };
    For what = For::Frame;
    float seconds = 0;
    std::function<bool()> condition{};
    int steps = 0;

    bool await_ready() const { return what == For::Condition && condition(); }
    void await_suspend(Task::Frame frame);
    void await_resume() const {}
};

inline Wait NextFrame() { return {Wait::For::Frame}; }
inline Wait Seconds(float seconds) { return {Wait::For::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealSeconds, seconds}; }
inline Wait NextStep() { return {Wait::For::Step}; }
/// Ends in the step that is `count` steps on, or sooner where `TaskHandle::ResumeAtNextStep` asks. Until
/// then it costs nothing a step, so that what many objects wait out costs what ends.
inline Wait Steps(int count) { return {Wait::For::Steps, 0, {}, std::max(count, 1)}; }
/// The number of the fixed step whose tasks are resumed, or were last: each step's is one more.
int StepNumber();
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }
/// Asks at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

/// Names a started task. It tests true until it is cleared, also after the task has ended. It can be awaited.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::nullptr_t) {}
    explicit TaskHandle(const std::shared_ptr<detail::TaskState>& state) : _state(state), _set(true) {}

    explicit operator bool() const { return _set; }
    bool IsRunning() const;
    /// Ends the task, if there is one, and clears the handle. A task that stops itself runs on to its next
    /// wait.
    void Stop();
    /// A task that waits for `Steps` goes on in the next step.
    void ResumeAtNextStep() const;
    Wait operator co_await() const {
        return Until([self = *this] { return !self.IsRunning(); });
    }

private:
    std::weak_ptr<detail::TaskState> _state;
    bool _set = false;
};

/// Starts a task that belongs to the run rather than to a component: it goes on, whatever becomes of the
/// objects that started it, until it ends, is stopped or the run ends. For what many objects share.
TaskHandle StartRunTask(Task task);

namespace detail {
struct TaskPromise {
    struct Finish : std::suspend_always {
        std::coroutine_handle<> await_suspend(Task::Frame frame) noexcept;
    };

    TaskPromise() = default;
    template <class Self, class... Rest>
    explicit TaskPromise(Self& first, Rest&...) : anchor(&first) {}

    Task get_return_object() { return Task(Task::Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Anchor anchor;
    TaskState* state = nullptr;
    Task::Frame parent;
    std::exception_ptr error;
};
} // namespace detail

} // namespace engine

template <class First, class... Rest>
struct std::coroutine_traits<engine::Task, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "a task outlives its caller: take arguments by value");
    using promise_type = engine::detail::TaskPromise;
};
template <>
struct std::coroutine_traits<engine::Task> {
    using promise_type = engine::detail::TaskPromise;
};
