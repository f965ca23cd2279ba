#include "engine/scene/SceneObject.h"

#include "engine/base/Run.h"

#include <unordered_map>

namespace engine {

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == _position && rotation == _rotation && scale == _scale) return;
    // One such value in a spatial index would spoil every query.
    if (!std::isfinite(glm::dot(position, scale) + glm::dot(rotation, rotation)))
        Fail("the placement given to \"{}\" is not finite", _name);
    _position = position;
    _rotation = rotation;
    _scale = scale;
    InvalidateWorld();
    NotifyTree(&Component::OnMoved);
}

void SceneObject::InvalidateWorld() {
    // Below a stale node everything is stale already.
    if (std::exchange(_worldStale, true)) return;
    for (SceneObject* child : ChildNodes()) child->InvalidateWorld();
}

Mat4 SceneObject::LocalToWorld() const {
    if (!std::exchange(_worldStale, false)) return Mat4(_world);
    Mat4 world = Compose(_position, _rotation, _scale);
    if (_parent) world = _parent->LocalToWorld() * world;
    _world = glm::mat4x3(world);
    return world;
}

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    Vec3 local =
        glm::inverse(_rotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - _position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

namespace {
struct DrawOffsets {
    std::unordered_map<const SceneObject*, Vec3> of;
};
} // namespace

void SceneObject::SetDrawOffset(Vec3 offset) {
    if (offset != Vec3())
        RunState<DrawOffsets>().of[this] = offset;
    else if (_hasDrawOffset)
        RunState<DrawOffsets>().of.erase(this);
    _hasDrawOffset = offset != Vec3();
}

Vec3 SceneObject::DrawOffset() const {
    const Vec3 own = _hasDrawOffset ? RunState<DrawOffsets>().of.at(this) : Vec3();
    return _parent ? _parent->DrawOffset() + own : own;
}

} // namespace engine
