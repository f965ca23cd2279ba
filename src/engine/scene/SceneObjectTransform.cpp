/*
 * Holds the local placement of scene objects and derives the world placement from it on demand. A
 * change marks the object and its descendants stale and tells components; the next LocalToWorld
 * rebuilds the matrix and caches it. Scales and draw offsets that differ from the default live in
 * maps of the run, found by object.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Run.h"

#include <unordered_map>

namespace engine {

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == _position && rotation == _rotation && scale == LocalScale()) return;
    // One such value in a spatial index would spoil every query.
    if (!std::isfinite(glm::dot(position, scale) + glm::dot(rotation, rotation)))
        Fail("the placement given to \"{}\" is not finite", _name);
    _position = position;
    _rotation = rotation;
    KeepScale(scale);
    InvalidateWorld();
    NotifyMoved();
}

void SceneObject::InvalidateWorld() {
    // Below a stale node everything is stale already.
    if (std::exchange(_worldStale, true)) return;
    for (SceneObject* child : ChildNodes()) child->InvalidateWorld();
}

Mat4 SceneObject::LocalToWorld() const {
    if (!std::exchange(_worldStale, false)) return Mat4(_world);
    Mat4 world = Compose(_position, _rotation, LocalScale());
    // This call also refreshes stale ancestors, so a fresh node never hangs under a stale one.
    // InvalidateWorld relies on that when it stops at the first stale node.
    if (_parent) world = _parent->LocalToWorld() * world;
    _world = glm::mat4x3(world);
    return world;
}

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * LocalScale() : LocalScale(); }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes the placements from the root down. Unrotated at x = 10 with scale 2, a world x of 14
    // becomes (14 - 10) / 2 = 2. An axis of scale 0 cannot be undone and yields 0.
    Vec3 local =
        glm::inverse(_rotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - _position);
    const Vec3 scale = LocalScale();
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

namespace {
/// What few objects have is kept beside the scene, by object, while the object's mark says that it has one:
/// a level holds a hundred thousand objects.
template <class What>
struct Beside {
    std::unordered_map<const SceneObject*, Vec3> of;
};
// Never defined: they only make Beside two distinct types, and so two separate maps.
struct Offsets;
struct Scales;

template <class What>
void KeepBeside(const SceneObject& object, bool& has, Vec3 value, Vec3 none) {
    if (value != none)
        RunState<Beside<What>>().of[&object] = value;
    else if (has)
        RunState<Beside<What>>().of.erase(&object);
    // The mark must agree with the map, because KeptBeside looks up with `at`, which throws for a
    // missing key.
    has = value != none;
}

template <class What>
Vec3 KeptBeside(const SceneObject& object, bool has, Vec3 none) {
    return has ? RunState<Beside<What>>().of.at(&object) : none;
}
} // namespace

void SceneObject::SetDrawOffset(Vec3 offset) { KeepBeside<Offsets>(*this, _hasDrawOffset, offset, Vec3()); }

Vec3 SceneObject::DrawOffset() const {
    const Vec3 own = KeptBeside<Offsets>(*this, _hasDrawOffset, Vec3());
    // Offsets add up as they are, unturned and unscaled by the parents: 1 on the parent and 2 here
    // draw 3 away.
    return _parent ? _parent->DrawOffset() + own : own;
}

void SceneObject::KeepScale(Vec3 scale) { KeepBeside<Scales>(*this, _hasScale, scale, Vec3(1)); }
Vec3 SceneObject::LocalScale() const { return KeptBeside<Scales>(*this, _hasScale, Vec3(1)); }

} // namespace engine
