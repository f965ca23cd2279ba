#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/NodeList.h"

#include <span>

namespace engine {

/// Which of its two placements an object keeps when it gets a new parent.
enum class Keep { World, Local };
enum class Among { Active, All };

/// A named node of the scene, with its transform, its children and its components.
class SceneObject : public Tracked {
public:
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    /// At the end of the frame, or at once. The children go with it.
    void Destroy();
    void DestroyNow();
    /// Whether this is the root of a template's tree, which is never active.
    bool IsTemplate() const { return _isTemplate; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const;
    /// There is room for 256 tags in all; a further one throws.
    void SetTag(std::string_view tag);
    /// Gives these tags their places now, so that the tags that the code sets and looks for keep theirs
    /// however many a template of a downloaded package names first.
    static void KeepTags(std::span<const std::string_view> tags);
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    Ref<SceneObject> Parent() const { return _parent; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(ChildNodes().size()); }
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the loop's body may change the hierarchy.
    List<Ref<SceneObject>> Children() const;
    /// The live list, for walks that change nothing.
    std::span<SceneObject* const> ChildNodes() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// A child by name, or a descendant by a path such as "Bar/Label"; empty if there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The nearest descendant of that name.
    Ref<SceneObject> FindDeep(std::string_view name) const;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const;
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, _rotation, LocalScale()); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(_position, rotation, LocalScale()); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(_position, _rotation, scale); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * FromEuler(degrees))); }
    Mat4 LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// A shift that only drawing sees, for this object and all below it: how bodies are shown between steps.
    void SetDrawOffset(Vec3 offset);
    Vec3 DrawOffset() const;

    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    /// In all of these `T` may be a base or an interface, and the handle is empty if nothing is found.
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : _components)
            if (T* found = dynamic_cast<T*>(component)) return found;
        return {};
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        List<Ref<T>> all;
        Collect(all);
        return all;
    }
    /// These three begin with the object itself.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Among among = Among::Active) const {
        const List<Ref<T>> all = GetComponentsInChildren<T>(among);
        return all.empty() ? Ref<T>() : all.front();
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(Among among = Among::Active) const {
        List<Ref<T>> all;
        Visit(among, [&](const SceneObject& object) { object.Collect(all); });
        return all;
    }
    /// The live list, for walks that change nothing.
    std::span<Component* const> Components() const { return {_components.begin(), _components.size()}; }
    /// Depth first, the object itself included. The visitor must not change the hierarchy.
    void Visit(Among among, const std::function<void(SceneObject&)>& visitor) const;

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    SceneObject();

    template <class T>
    void Collect(List<Ref<T>>& all) const {
        for (Component* component : _components)
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    Component& Attach(const TypeInfo& type);
    void Link(SceneObject* parent);
    void Unlink();
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Ref<Component>>& affected);
    void Notify(void (Component::*hook)());
    void NotifyTree(void (Component::*hook)());
    /// Tells the running components that hear moves, here and below.
    void NotifyMoved();
    void InvalidateWorld();
    void Bury();
    /// Keeps a scale other than 1 beside the scene.
    void KeepScale(Vec3 scale);

    std::string _name;
    SceneObject* _parent = nullptr;
    /// Leaving children leave holes, which the next reader closes: emptying a large layer stays linear.
    mutable detail::NodeList<SceneObject> _children;
    detail::NodeList<Component> _components;
    mutable int _holes = 0;
    int _siblingSlot = 0;
    Vec3 _position{};
    Quat _rotation{1, 0, 0, 0};
    /// The placement in the world, of which the last row is always that of an affine matrix.
    mutable glm::mat4x3 _world{1};
    /// One of the few tags that the game uses, by its place in the list of them, each held once for all
    /// objects.
    std::uint8_t _tag = 0;
    std::uint8_t _layer = Layers::kDefault;
    /// Of its running components, those that hear moves: the others are not looked at when it moves.
    std::uint16_t _movesHeard = 0;
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplate = false;
    bool _dying = false;
    /// Few objects have one, kept beside the scene; nor a scale other than 1.
    bool _hasDrawOffset = false;
    bool _hasScale = false;
};

/// Copies a template or a living object with all below it, keeping its local placement. References and
/// bindings inside the original lead to their counterparts in the copy.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {}) {
    return Instantiate(Ref<SceneObject>(original->Owner()), parent)->template GetComponent<T>();
}

} // namespace engine
