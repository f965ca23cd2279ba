#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Scrollbar;

/// Moves its content within a viewport, by dragging and by the wheel, with inertia and an elastic overshoot.
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    enum class Edges { Elastic, Clamped, None };
    friend constexpr auto EnumNames(Edges) { return std::array{"Elastic", "Clamped", "None"}; }

    Ref<RectTransform> content;
    /// The content's parent; its own rectangle if empty.
    Ref<RectTransform> viewport;
    /// Each is hidden while everything fits.
    Ref<Scrollbar> horizontalBar, verticalBar;
    /// Shown while the content has no active child.
    Ref<SceneObject> emptyState;
    bool horizontal = false, vertical = true;
    Edges edges = Edges::Elastic;
    bool inertia = true;
    /// Units for a notch of the wheel.
    float wheelStep = 96;
    /// Units a second.
    Vec2 velocity{};
    /// With the normalised position, in each frame in which the content has moved.
    Event<Vec2> onValueChanged;

    static void Describe(Type<ScrollView>& type);

    /// 0 shows the left or the bottom end and 1 the other. An overshoot lies outside that range.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    void StopMovement() { velocity = {}; }

    void OnDragPrepared(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    RectTransform& View() const { return viewport ? *viewport : Rectangle(); }
    /// In the viewport's coordinates, and at least as large as the viewport.
    Rect ContentBounds() const;
    /// The move that would bring the content back inside, after it had been moved by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    Vec2 FreeAxes() const { return {horizontal, vertical}; }
    void MoveContent(Vec2 shift);
    void SetPosition(int axis, float position);
    void Coast(float seconds);
    void RefreshDecorations();

    bool _dragging = false;
    Vec2 _dragStart{}, _contentStart{}, _lastPosition{};
};

} // namespace engine
