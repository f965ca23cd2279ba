#pragma once

#include "core/ui/UIElementBase.h"

namespace Script {

/// The rubber band of a multiple selection. Its layout pivots on the upper left corner.
class SelectionFrame : public UIElementBase {
public:
    int GetLayerIndex() const override { return 0; }

    /// Both in screen pixels.
    void StartMove(Vec2 point);
    void Move(Vec2 totalMove);
    void StopMove() { Owner()->SetActive(false); }

protected:
    void OnInited() override { StopMove(); }

private:
    float _uiScaleRatio = 1;
};

} // namespace Script
