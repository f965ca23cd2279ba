/*
 * Keeps the run's root objects, the lists of components that the frame loop calls, and the queues
 * of what is to be destroyed and freed. Components come and go through `Enlist` and `Delist`, also
 * in the middle of a pass, so a pass works by index and leavers turn into null entries.
 * Destruction has two steps: objects are first marked dead and queued, and `FinishFrame` frees
 * their memory.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/scene/Scheduler.h"

namespace engine {

using detail::Scheduler;

struct Scene::State {
    /// A component that leaves makes a hole, which is closed when no pass is under way.
    struct HookList {
        std::vector<Component*> components;
        bool hasHoles = false;
        int passes = 0;
    };

    Map<SceneObject*, bool> roots;
    std::array<HookList, static_cast<int>(Hook::Count)> hooks;
    std::vector<Ref<Component>> unstarted;
    std::vector<Action<>> doomed;
    // The dead keep their memory until `FinishFrame`, so a component that destroys itself from a
    // hook can still return through its own code.
    std::vector<std::unique_ptr<Object>> dead;
};

namespace {

/// The first object of that name in an active tree, depth first, among the active objects alone.
SceneObject* FindActive(const SceneObject& object, std::string_view name) {
    // Only the name is tested here; the caller has already made sure that the object is active.
    if (object.Name() == name) return const_cast<SceneObject*>(&object);
    for (SceneObject* child : object.ChildNodes())
        if (child->IsActiveSelf())
            if (SceneObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

} // namespace

Ref<SceneObject> Scene::Find(std::string_view name) {
    // A large level's stage holds hundreds of thousands of objects, so the search ends at the first.
    for (SceneObject* root : RunState<State>().roots.Keys())
        if (!root->_isTemplate && root->IsActiveInHierarchy())
            if (SceneObject* found = FindActive(*root, name)) return found;
    return {};
}

List<Ref<SceneObject>> Scene::Roots() {
    List<Ref<SceneObject>> roots;
    for (SceneObject* root : RunState<State>().roots.Keys())
        if (!root->_isTemplate) roots.emplace_back(root);
    return roots;
}

SceneObject& Scene::NewRoot(bool isTemplate) {
    SceneObject& object = *new SceneObject();
    object._isTemplate = isTemplate;
    AddRoot(object);
    return object;
}

void Scene::AddRoot(SceneObject& object) { RunState<State>().roots.Add(&object, true); }
void Scene::RemoveRoot(SceneObject& object) { RunState<State>().roots.Remove(&object); }
void Scene::Doom(Action<> destroy) { RunState<State>().doomed.push_back(std::move(destroy)); }
void Scene::FreeLater(Tracked& dead) { RunState<State>().dead.emplace_back(&dead); }

void Scene::Enlist(Component& component) {
    State& state = RunState<State>();
    // A component switched off and on before its first frame is listed twice; `_started` sees to
    // it that the hook still runs once.
    if (!component._started) state.unstarted.emplace_back(&component);
    for (std::size_t hook = 0; hook < state.hooks.size(); ++hook) {
        // Bit n stands for list n: a value of 5 puts the component on the step and the late list.
        if (!(component._type->hooks >> hook & 1)) continue;
        component._hookSlots[hook] = static_cast<int>(state.hooks[hook].components.size());
        state.hooks[hook].components.push_back(&component);
    }
}

void Scene::Delist(Component& component) {
    State& state = RunState<State>();
    for (std::size_t hook = 0; hook < state.hooks.size(); ++hook) {
        if (component._hookSlots[hook] < 0) continue;
        // Erasing the entry would shift the others, spoiling their stored slots and the index of a
        // running pass. The slot goes back to -1, so a second call finds nothing to do.
        state.hooks[hook].components[std::exchange(component._hookSlots[hook], -1)] = nullptr;
        state.hooks[hook].hasHoles = true;
    }
}

void Scene::RunFirstFrameHooks() {
    std::vector<Ref<Component>>& unstarted = RunState<State>().unstarted;
    // The size is read anew each time, since `OnFirstFrame` may enable further components; they
    // are appended and served in this same loop. One that is not running now is dropped, and
    // `Enlist` adds it again when it returns.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true))
            Guarded(component->_type->name, [&] { component->OnFirstFrame(); });
    }
    unstarted.clear();
}

template <class F>
void Scene::ForEach(Hook hook, F call) {
    State::HookList& list = RunState<State>().hooks[static_cast<int>(hook)];
    // Only the outermost pass may close holes, as a nested one would move entries under it. [A,
    // null, C] becomes [A, C], and the slot of C goes from 2 to 1.
    if (list.passes == 0 && std::exchange(list.hasHoles, false)) {
        std::erase(list.components, nullptr);
        for (int slot = 0; Component * component : list.components)
            component->_hookSlots[static_cast<int>(hook)] = slot++;
    }
    ++list.passes;
    // The count is taken once, so components enlisted during the pass wait for the next one. The
    // vector may grow meanwhile, which an index survives and an iterator would not.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i])
            Guarded(component->_type->name, [&] { call(*component); });
    --list.passes;
}

void Scene::RunHooks(Hook hook) {
    // In the order of `Hook`. `AfterCamera` has no entry, since its method needs a camera, and
    // `at` throws for it.
    constexpr std::array kMethods{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    RunFirstFrameHooks();
    ForEach(hook, std::mem_fn(kMethods.at(static_cast<int>(hook))));
}

void Scene::RunAfterCameraHooks(Camera& camera) {
    ForEach(Hook::AfterCamera, [&](Component& component) { component.OnAfterCamera(camera); });
}

void Scene::ResumeStepTasks() { RunState<Scheduler>().Resume(Scheduler::Stage::Step); }
void Scene::ResumeEndOfFrameTasks() { RunState<Scheduler>().Resume(Scheduler::Stage::EndOfFrame); }

void Scene::ResumeTimedTasks() {
    RunState<Scheduler>().Resume(Scheduler::Stage::Timed);
    RunState<Scheduler>().RunDelayedCalls();
}

void Scene::FinishFrame() {
    State& state = RunState<State>();
    // Hooks and destructors may doom further objects.
    while (!state.doomed.empty() || !state.dead.empty()) {
        // The queue is taken out first, because these calls may doom more objects and so append to
        // it.
        for (const Action<>& destroy : std::exchange(state.doomed, {})) destroy();
        // A waiting call can name an object that an earlier one has already destroyed, so nothing
        // is freed until no call is left.
        if (state.doomed.empty()) std::exchange(state.dead, {}).clear();
    }
}

void Scene::Clear() {
    State& state = RunState<State>();
    // Hooks may create new roots while the old ones go, so this repeats until none remain.
    // Templates go one per round, and only in a round that found no living root.
    while (!state.roots.empty()) {
        // The youngest first, and the templates last: what is old is what the others rely on.
        const List<Ref<SceneObject>> living = Roots();
        for (auto root = living.rbegin(); root != living.rend(); ++root)
            if (*root) (*root)->DestroyNow();
        if (living.empty()) state.roots.begin()->first->DestroyNow();
        FinishFrame();
    }
}

} // namespace engine
