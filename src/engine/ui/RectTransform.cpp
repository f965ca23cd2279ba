/*
 * Computes a rectangle from the parent's rectangle, the anchors, the pivot and the size, and
 * writes the result to the object's local position. Setters call Refresh, change their fields and
 * end in Place; readers of computed values call Refresh first. Place also detects a local position
 * that was set from outside, and a changed rectangle is passed on to children, components and the
 * layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Layout.h"

namespace engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("position", &RectTransform::_position)
        .Field("size", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Refresh();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Refresh();
    _pivot = pivot;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return _position;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Has to come first: a direct move that is not yet taken in would make Place overwrite the new
    // position.
    Refresh();
    _position = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Refresh();
    _sizeDelta = delta;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Refresh();
    _sizeDelta = max - min;
    // With offsets of 10 and -10, the size delta is -20 and, for a pivot of 0.5, the position is
    // 0; stretched over a parent of 100, that is a size of 80.
    _position = min + _sizeDelta * _pivot;
    Place();
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({}, {});
}

void RectTransform::SetSize(Vec2 size) {
    Refresh();
    // In a parent 200 wide with anchors at 0 and 1, a width of 150 is stored as -50.
    SetSizeDelta(size - (_parent ? _parent->_rect.Size() : Vec2()) * (_anchorMax - _anchorMin));
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 both = Size();
    both[static_cast<int>(axis)] = size;
    SetSize(both);
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return _rect;
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds box =
        Bounds::FromMinMax(Vec3(local.Min(), 0), Vec3(local.Max(), 0)).Transformed(Owner()->LocalToWorld());
    return Rect::FromMinMax(box.Min(), box.Max());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Refresh();
    const Mat4& world = Owner()->LocalToWorld();
    const glm::mat2 axes(world);
    // What has been scaled to nothing covers no point.
    if (glm::determinant(axes) == 0) return Vec2(1e9f);
    return glm::inverse(axes) * (screenPoint - Vec2(world[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Vec2 local = ScreenToLocal(screenPoint);
    // `_rect` is current because ScreenToLocal has just refreshed it.
    return _rect.Contains(local);
}

void RectTransform::OnAttached() { _position = _placedAt = Owner()->LocalPosition(); }

void RectTransform::Refresh() const {
    auto& self = const_cast<RectTransform&>(*this);
    const Ref<SceneObject> parent = Owner()->Parent();
    // Looks again as long as the parent has no rectangle, since it may have gained one. A new
    // parent makes the old origin meaningless, so `_placed` is dropped.
    if (parent != _parentObject || !_parent) {
        self._placed = _placed && parent == _parentObject;
        self._parentObject = parent;
        self._parent = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    if (_parent) _parent->Refresh();
    self.Place();
}

void RectTransform::Place() {
    const Rect frame = _parent ? _parent->_rect : Rect();
    const Vec2 span = _anchorMax - _anchorMin;
    const Vec2 origin = frame.Min() + frame.Size() * (_anchorMin + span * _pivot);
    const Vec3 local = Owner()->LocalPosition();
    // The object was moved directly, so its new place is measured from the origin that held then.
    // With an origin of 50, a move to 80 gives a position of 30; if the origin is now 100, the
    // object lands at 130.
    if (Vec2(local) != _placedAt) _position = Vec2(local) - (_placed ? _origin : origin);

    Owner()->SetLocalPosition({origin + _position, local.z});
    _placedAt = origin + _position;
    _origin = origin;
    _placed = true;

    const Vec2 size = frame.Size() * span + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // The new rectangle is stored before Resized runs: the children refresh this object again, and
    // finding no change ends the recursion.
    if (std::exchange(_rect, rect) != rect) Resized();
}

void RectTransform::Resized() {
    for (const SceneObject* child : Owner()->ChildNodes())
        if (const Ref<RectTransform> rectangle = child->GetComponent<RectTransform>()) rectangle->Refresh();
    for (Component* component : Owner()->Components())
        if (auto* part = dynamic_cast<UiComponent*>(component)) part->OnResized();
    Layout::MarkStale(*Owner());
}

} // namespace engine
