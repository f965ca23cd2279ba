#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

enum class Axis { X, Y };

/// The rectangle of a UI object. Its anchors are fractions of the parent's rectangle, and y is up.
/// It writes the object's local position, and follows when that is set directly. In the UI, world space is
/// screen pixels.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    /// The object's rectangle, which is added if it has none.
    static Ref<RectTransform> Of(SceneObject& object) { return object.GetOrAddComponent<RectTransform>(); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// By how much it is larger than the span of its anchors: its size, where they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent.
    void Stretch();

    Vec2 Size() const { return LocalRect().Size(); }
    /// These two keep the anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    /// Around the pivot.
    Rect LocalRect() const;
    /// The upright box around it, in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

protected:
    void OnAttached() override;
    void OnEnabled() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    /// Brings the ancestors' rectangles up to date, then this one. Hidden objects get no hooks, so every
    /// reader does this.
    void Refresh() const;
    void Place();
    void Resized();

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vec2 _position{};
    Vec2 _sizeDelta{100};

    Rect _rect;
    /// The local position as last written, and the point of the parent that it was measured from.
    Vec2 _placedAt{}, _origin{};
    Ref<SceneObject> _parentObject;
    Ref<RectTransform> _parent;
    bool _placed = false;
};

} // namespace engine
