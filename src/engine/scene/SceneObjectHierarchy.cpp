/*
 * Links scene objects into a tree, moves them about and searches it. Each child stores its slot in
 * the parent's list, so it leaves by writing one null there, without a search or a shift.
 * ChildNodes closes such holes and renumbers the slots, and the readers of children or sibling
 * indices go through it. SetParent works out the new placement, relinks, and only then notifies
 * components.
 */
#include "engine/scene/Scene.h"

#include <deque>

namespace engine {

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    if (!parent) return Scene::AddRoot(*this);
    // Without this, a parent whose children come and go unread would gather holes without end.
    // With 5 slots and 3 holes, 3 > 2 closes them before the new slot is taken.
    if (parent->_holes > static_cast<int>(parent->_children.size()) / 2) parent->ChildNodes();
    _siblingSlot = static_cast<int>(parent->_children.size());
    parent->_children.push_back(this);
}

void SceneObject::Unlink() {
    if (!_parent) return Scene::RemoveRoot(*this);
    _parent->_children[_siblingSlot] = nullptr;
    ++_parent->_holes;
    _parent = nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject* const from = _parent;
    SceneObject* const to = parent == Ref<SceneObject>() ? nullptr : &*parent;
    if (from == to || _dying) return;
    if (to && (to->_dying || to->IsChildOf(*this)))
        Fail("\"{}\" cannot hang under \"{}\"", _name, to->Path());

    // Read while the old parent is still linked, since world values are worked out through it. A
    // world scale of 6 under a parent scale of 2 becomes a local 3; an axis on which the new
    // parent has 0 keeps its local scale.
    if (keep == Keep::World) {
        const Vec3 parentScale = to ? to->WorldScale() : Vec3(1);
        const Vec3 scale = WorldScale();
        Vec3 local = LocalScale();
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0) local[axis] = scale[axis] / parentScale[axis];
        KeepScale(local);
        _position = to ? to->InverseTransformPoint(Position()) : Position();
        _rotation = to ? glm::inverse(to->Rotation()) * Rotation() : Rotation();
    }
    Unlink();
    Link(to);
    InvalidateWorld();
    NotifyTree(&Component::OnParentChanged);
    NotifyMoved();
    RefreshActive();
    if (from) from->Notify(&Component::OnChildrenChanged);
    if (to) to->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::span<SceneObject* const> SceneObject::ChildNodes() const {
    if (std::exchange(_holes, 0) > 0) {
        _children.remove(nullptr);
        for (int slot = 0; SceneObject * child : _children) child->_siblingSlot = slot++;
    }
    return _children;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) detail::FailIndex(index, ChildCount());
    return ChildNodes()[index];
}

List<Ref<SceneObject>> SceneObject::Children() const {
    const std::span<SceneObject* const> children = ChildNodes();
    return {children.begin(), children.end()};
}

int SceneObject::SiblingIndex() const {
    if (_parent) _parent->ChildNodes();
    return _parent ? _siblingSlot : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    const int from = SiblingIndex();
    const int to = index < 0 ? _parent->ChildCount() - 1 : std::min(index, _parent->ChildCount() - 1);
    if (from == to) return;
    detail::NodeList<SceneObject>& siblings = _parent->_children;
    // SiblingIndex has closed the holes, so slots are plain indices here. A move from 0 to 2 among
    // four children renumbers slots 0 to 2 and leaves 3 alone.
    siblings.erase_at(from);
    siblings.insert(to, this);
    for (int slot = std::min(from, to); slot <= std::max(from, to); ++slot)
        siblings[slot]->_siblingSlot = slot;
    _parent->Notify(&Component::OnChildrenChanged);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : ChildNodes()) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // A later sibling of the same name may hold the rest of the path, so a failed branch does
        // not end the search.
        if (const Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDeep(std::string_view name) const {
    // Breadth first, so a shallower match wins over a deeper one.
    for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front())
        for (SceneObject* child : open.front()->ChildNodes()) {
            if (child->_name == name) return child;
            open.push_back(child);
        }
    return {};
}

void SceneObject::Visit(Among among, const std::function<void(SceneObject&)>& visitor) const {
    visitor(const_cast<SceneObject&>(*this));
    // An inactive child hides its whole branch, but the object where the walk begins is visited
    // whatever its state.
    for (SceneObject* child : ChildNodes())
        if (among == Among::All || child->_activeSelf) child->Visit(among, visitor);
}

} // namespace engine
