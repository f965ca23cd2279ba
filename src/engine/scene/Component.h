#pragma once

#include "engine/base/Event.h"
#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/scene/Task.h"

namespace engine {

class Camera;
class Collider;
class SceneObject;
struct Collision;
struct TypeInfo;
template <class T>
class Type;

/// The hooks that the frame loop calls on a list of components.
enum class Hook { Step, Frame, Late, AfterCamera, Count };

/// A behaviour of a scene object. Hooks are overridden as protected; a component class is never `final`.
class Component : public Tracked {
public:
    SceneObject* Owner() const { return _owner; }
    const TypeInfo& GetType() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return _running; }
    /// Takes this component off its object, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Runs the task to its first wait. It ends when the object is deactivated; on an inactive one it is an
    /// error.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Calls back after a span of game time, and then every `interval` if that is positive. Unlike a task,
    /// this goes on while the object is inactive.
    void CallLater(Action<> call, float delay, float interval = 0);
    void CancelCalls(const Action<>& call);
    void CancelAllCalls();

    template <class T>
    static constexpr unsigned HooksOf() {
        return Probe<T>::Hooks();
    }
    /// The bit of `HooksOf` that says that a class overrides `OnMoved`: only those are told of a move, since
    /// a stage moves thousands of objects in each step and most of their components have no use for it.
    static constexpr unsigned kHearsMoves = 1u << static_cast<int>(Hook::Count);

protected:
    /// Runs as the component joins its object, also an inactive one or a template, before its fields are
    /// filled.
    virtual void OnAttached() {}
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnAfterCamera(Camera& /*camera*/) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    /// The engine's own components keep their indexes up to date with these. They run only while the
    /// component is active and enabled, and must not change the hierarchy. `OnMoved` also follows a move of
    /// any ancestor.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}
    /// The object, or an ancestor, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    /// The physics and the renderer deliver their hooks through these.
    friend class ContactDispatcher;
    friend class VisibilityDispatcher;

    template <class T>
    struct Probe : T {
        static constexpr unsigned Hooks() {
            using Plain = void (Component::*)();
            using WithCamera = void (Component::*)(Camera&);
            const bool step = !requires {
                { &Probe::OnStep } -> std::same_as<Plain>;
            };
            const bool frame = !requires {
                { &Probe::OnFrame } -> std::same_as<Plain>;
            };
            const bool late = !requires {
                { &Probe::OnLateFrame } -> std::same_as<Plain>;
            };
            const bool afterCamera = !requires {
                { &Probe::OnAfterCamera } -> std::same_as<WithCamera>;
            };
            const bool moved = !requires {
                { &Probe::OnMoved } -> std::same_as<Plain>;
            };
            return step | frame << 1 | late << 2 | afterCamera << 3 | (moved ? kHearsMoves : 0);
        }
    };

    /// Runs the hooks that bring the component in line with its own switch and its object's.
    void Reconcile();
    /// Runs the last hooks, once.
    void Retire();

    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::array<int, static_cast<int>(Hook::Count)> _hookSlots{-1, -1, -1, -1};
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _dying = false;
    /// Its tasks are kept beside the scene from the first one on: most components never start one.
    bool _hasTasks = false;
};

} // namespace engine
