#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// The run's scene objects as a whole, and the stages in which the frame loop drives them.
class Scene {
public:
    /// An active object of that name; empty if there is none.
    static Ref<SceneObject> Find(std::string_view name);
    static List<Ref<SceneObject>> Roots();
    /// An active component of that class; empty if there is none.
    template <class T>
    static Ref<T> FindComponent() {
        for (const Ref<SceneObject>& root : Roots())
            if (const Ref<T> found = root->GetComponentInChildren<T>(); found && root->IsActiveSelf())
                return found;
        return {};
    }

    /// Runs the step, frame or late hooks, after the first-frame hooks that are due.
    static void RunHooks(Hook hook);
    static void RunAfterCameraHooks(Camera& camera);
    static void ResumeStepTasks();
    /// Also runs the delayed calls.
    static void ResumeTimedTasks();
    static void ResumeEndOfFrameTasks();
    /// Carries out the deferred destructions, and frees the dead.
    static void FinishFrame();
    /// Destroys everything, at the end of the run.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend class TemplateBuilder;
    struct State;

    static SceneObject& NewRoot(bool isTemplate);
    static void AddRoot(SceneObject& object);
    static void RemoveRoot(SceneObject& object);
    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void Doom(Action<> destroy);
    static void FreeLater(Tracked& dead);
    static void RunFirstFrameHooks();
    template <class F>
    static void ForEach(Hook hook, F call);
};

} // namespace engine
