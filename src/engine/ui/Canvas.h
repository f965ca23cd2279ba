#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// The root of a tree of UI objects. It covers the screen and is drawn over all cameras, parents before
/// children and siblings in their order.
class Canvas : public UiComponent {
public:
    /// A canvas of a higher order lies over one of a lower.
    int order = 0;

    static void Describe(Type<Canvas>& type);
    /// The active ones, the lowest first.
    static List<Ref<Canvas>> All();

    /// Pixels per unit.
    float ScaleFactor() const;
    /// Matches its rectangle to the screen. The frame does this; call it to see a change at once.
    void FitScreen();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Scales the canvas beside it, so that the screen is as large as a reference resolution.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    /// 0 lets the width decide and 1 the height. Without a value, the whole reference fits on the screen.
    std::optional<float> match;

    static void Describe(Type<CanvasScaler>& type);
    float ScaleFor(Vec2 screenSize) const;
};

/// Lets pointers reach the canvas beside it.
class Raycaster : public Component {
public:
    /// The objects whose graphics take pointers at that point, the topmost first.
    List<RaycastHit> Raycast(Vec2 screenPoint) const;
    List<RaycastHit> Raycast(const PointerEvent& event) const { return Raycast(event.position); }
};

} // namespace engine
