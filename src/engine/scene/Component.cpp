/*
 * Takes a component through its life and keeps its tasks and delayed calls. `SetEnabled`, `Retire`
 * and the scene object's own switches all end in `Reconcile`, which compares the state the
 * component should have with the one it last had and runs only the hooks for the difference.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <unordered_map>

namespace engine {

using detail::Scheduler;

namespace {
/// The tasks of the components that have started one since their last stop.
struct ComponentTasks {
    std::unordered_map<const Component*, std::vector<TaskHandle>> of;
};
} // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) Reconcile();
}

void Component::Reconcile() {
    // Asked anew each time, because `OnCreated` may itself deactivate the object or destroy the
    // component.
    const auto awake = [this] { return !_dying && _owner->_activeInHierarchy; };
    if (awake() && !std::exchange(_created, true)) Guarded(_type->name, [this] { OnCreated(); });
    if (!awake()) StopAllTasks();

    const bool running = awake() && _enabled;
    // The new state is stored before any hook runs, so a nested call from a hook compares against
    // it and does not repeat the change.
    if (std::exchange(_running, running) == running) return;
    running ? Scene::Enlist(*this) : Scene::Delist(*this);
    if (_type->hooks & kHearsMoves) running ? ++_owner->_movesHeard : --_owner->_movesHeard;
    Guarded(_type->name, [&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::Destroy() { Scene::Doom({this, &Component::DestroyNow}); }

void Component::DestroyNow() {
    if (_dying) return;
    Retire();
    _owner->_components.remove(this);
    MarkDead();
    Scene::FreeLater(*this);
}

void Component::Retire() {
    if (std::exchange(_dying, true)) return;
    // With `_dying` set this stops the tasks, delists the component and runs `OnDisabled`, so that
    // hook comes before `OnDestroyed`.
    Reconcile();
    if (_created) Guarded(_type->name, [this] { OnDestroyed(); });
}

TaskHandle Component::StartTask(Task task) {
    if (_dying || !_owner->_activeInHierarchy) {
        Log::Error("{} cannot start a task: \"{}\" is inactive", _type->name, _owner->Path());
        return {};
    }
    std::vector<TaskHandle>& tasks = RunState<ComponentTasks>().of[this];
    _hasTasks = true;
    std::erase_if(tasks, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    const auto state = std::make_shared<detail::TaskState>(std::move(task));
    // Stored before the first advance, so that a task which stops its component's tasks finds
    // itself here. That would also remove the list, so `tasks` is not touched afterwards.
    tasks.emplace_back(state);
    RunState<Scheduler>().Advance(state);
    return TaskHandle(state);
}

void Component::StopAllTasks() {
    if (!std::exchange(_hasTasks, false)) return;
    auto taken = RunState<ComponentTasks>().of.extract(this);
    for (TaskHandle& task : taken.mapped()) task.Stop();
}

void Component::CallLater(Action<> call, float delay, float interval) {
    RunState<Scheduler>().Add({this, std::move(call), Time::Precise() + delay, interval});
}

void Component::CancelCalls(const Action<>& call) { RunState<Scheduler>().Cancel(*this, &call); }

void Component::CancelAllCalls() { RunState<Scheduler>().Cancel(*this); }

} // namespace engine
