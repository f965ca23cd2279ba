#pragma once

#include "core/Prelude.h"

namespace ZemCore {
class CoreEvent;
}

namespace Script {

/// A layer of a background, as its controller drives it.
class IBackgroundItem {
public:
    virtual ~IBackgroundItem() = default;

    virtual void Init() = 0;
    virtual void ResetPosition() = 0;
    /// Follows a move of the camera: rigidly if `isCompensate`, else with parallax.
    virtual void PlayMove(Vec3 move, bool isCompensate) = 0;
    /// Takes the place that goes with the camera's offset from its start.
    virtual void EidtMove(Vec3 offset) = 0;
    /// The view has changed its size.
    virtual void ResetCalculationGroup() = 0;
    virtual void UpdateSpeed(const CoreEvent& event) = 0;
    virtual void OnBackgroundColorChanged(Color color) = 0;
    /// Stands in for `Init` on a copy of a layer that has been set up.
    virtual void OnRepeatInit() = 0;

    /// One repeat of the layer, in world units.
    virtual Rect Bounds() const = 0;
    virtual void SetBounds(Rect bounds) = 0;
    virtual bool IsVerticalLoop() const = 0;
    virtual bool IsBottomJustify() const = 0;
    virtual Ref<SceneObject> GetObject() const = 0;
};

} // namespace Script
