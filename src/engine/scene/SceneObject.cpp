/*
 * Creates scene objects, switches them on and off, destroys them, and tells their components.
 * Activation and destruction first set the flags across the whole subtree while gathering its
 * components, and only then run hooks, so a hook never meets a tree that is half switched. The
 * gathered components are held as `Ref`, because one hook may destroy what a later entry points
 * to.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/scene/Scene.h"

#include <deque>

namespace engine {
namespace {

/// Tags come from a short list in the code and the content, so they are kept for the whole process. The
/// first stands for none; the second is the one by which the main camera is found.
std::deque<std::string>& Tags() {
    // Never deleted, so the tags outlast every static destructor. A deque does not move its
    // elements when it grows at the end, so the references that `Tag` returns stay valid.
    static std::deque<std::string>& tags = *new std::deque<std::string>{"Untagged", "MainCamera"};
    return tags;
}

std::uint8_t PlaceOfTag(std::string_view tag) {
    std::deque<std::string>& tags = Tags();
    if (const auto found = std::ranges::find(tags, tag); found != tags.end())
        return static_cast<std::uint8_t>(found - tags.begin());
    // Places run from 0 to 255, so the 256th tag still fits and the next new one throws.
    if (tags.size() > std::numeric_limits<std::uint8_t>::max())
        Fail("there is no room for the tag \"{}\"", tag);
    tags.emplace_back(tag);
    return static_cast<std::uint8_t>(tags.size() - 1);
}

} // namespace

SceneObject::SceneObject() = default;

const std::string& SceneObject::Tag() const { return Tags()[_tag]; }

void SceneObject::SetTag(std::string_view tag) { _tag = PlaceOfTag(tag); }

void SceneObject::KeepTags(std::span<const std::string_view> tags) {
    for (const std::string_view tag : tags) PlaceOfTag(tag);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Scene::NewRoot(false);
    object._name = std::move(name);
    // Set directly, without `RefreshActive`: the object has no components or children yet that
    // would have to hear of it.
    object._activeInHierarchy = true;
    if (parent) object.SetParent(parent, Keep::Local);
    return &object;
}

void SceneObject::Destroy() { Scene::Doom({this, &SceneObject::DestroyNow}); }

void SceneObject::DestroyNow() {
    if (_dying) return;
    // Every hook runs while the whole tree can still be reached.
    std::vector<Ref<Component>> components;
    // Marking the whole tree first means that a hook which destroys a descendant returns at once,
    // and one that adds a component to the tree is refused.
    Visit(Among::All, [&](SceneObject& object) {
        object._dying = true;
        object._activeInHierarchy = false;
        components.insert(components.end(), object._components.begin(), object._components.end());
    });
    // Two loops, so that every component in the tree has been disabled before the first
    // `OnDestroyed` runs.
    for (const Ref<Component>& component : components)
        if (component) component->Reconcile();
    for (const Ref<Component>& component : components)
        if (component) component->Retire();

    // A hook may have destroyed an ancestor, and this object with it.
    if (!IsAlive()) return;
    // Read now because `Bury` clears it. The parent hears of the change last, when this object has
    // left the tree.
    SceneObject* parent = _parent;
    Unlink();
    Bury();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// Runs no component hooks; those have finished by now. Children go first, while the list still
// holds them, and the memory of all stays until `FinishFrame`.
void SceneObject::Bury() {
    for (SceneObject* child : ChildNodes()) child->Bury();
    for (Component* component : _components) {
        component->MarkDead();
        Scene::FreeLater(*component);
    }
    _dying = true;
    SetDrawOffset({});
    KeepScale(Vec3(1));
    _parent = nullptr;
    _children.clear();
    _components.clear();
    MarkDead();
    Scene::FreeLater(*this);
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= std::numeric_limits<LayerMask>::digits) Fail("there is no layer {}", layer);
    if (std::exchange(_layer, static_cast<std::uint8_t>(layer)) != layer) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    RefreshActive();
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActive() {
    // The list's memory is lent out, so that switching a pooled object allocates nothing.
    struct Spare {
        std::vector<Ref<Component>> list;
    };
    // A hook below may switch another object and come back here; it then finds the spare list
    // empty and works with one of its own.
    std::vector<Ref<Component>> affected = std::move(RunState<Spare>().list);
    // The root of a template counts as having an inactive parent, so nothing in a template becomes
    // active.
    MarkActive(_parent ? _parent->_activeInHierarchy : !_isTemplate, affected);
    for (const Ref<Component>& component : affected)
        if (component) component->Reconcile();
    affected.clear();
    RunState<Spare>().list = std::move(affected);
}

void SceneObject::MarkActive(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && _activeSelf && !_dying;
    // Where the result stays the same, the subtree is already right and is skipped: activating a
    // parent passes over a child that is itself switched off, with all below it. Components are
    // gathered parent before child, so they are enabled in that order.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : ChildNodes()) child->MarkActive(active, affected);
}

void SceneObject::Notify(void (Component::*hook)()) {
    // Goes by index and reads the size each time, as a hook may add a component and make the list
    // move.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component* component = _components[i]; component->_running)
            Guarded(component->_type->name, [&] { (component->*hook)(); });
}

void SceneObject::NotifyTree(void (Component::*hook)()) {
    if (!_activeInHierarchy) return;
    Notify(hook);
    for (SceneObject* child : ChildNodes()) child->NotifyTree(hook);
}

void SceneObject::NotifyMoved() {
    if (!_activeInHierarchy) return;
    // The count of running listeners spares most objects the loop over their components. The
    // children are visited regardless, since they have counts of their own.
    for (std::size_t i = 0; _movesHeard > 0 && i < _components.size(); ++i)
        if (Component* component = _components[i];
            component->_running && component->_type->hooks & Component::kHearsMoves)
            Guarded(component->_type->name, [&] { component->OnMoved(); });
    for (SceneObject* child : ChildNodes()) child->NotifyMoved();
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (_dying) Fail("\"{}\" is being destroyed and takes no {}", _name, type.name);
    // A type without a `create` function leaves this null and fails the check below, as does an
    // object that is no component; the pointer frees the latter.
    std::unique_ptr<Object> made(type.create ? type.create() : nullptr);
    if (!dynamic_cast<Component*>(made.get())) Fail("{} is no component that can be added", type.name);
    Component& component = *_components.push_back(static_cast<Component*>(made.release()));
    component._owner = this;
    // Owner and type are in place before `OnAttached`, which may ask for them. The other hooks
    // wait for `Reconcile`, so a caller of `Attach` can fill the fields first.
    component._type = &type;
    component.OnAttached();
    return component;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    // On an active object `OnCreated` and `OnEnabled` have run by the time this returns; on an
    // inactive one they wait for its activation.
    component.Reconcile();
    return &component;
}

} // namespace engine
