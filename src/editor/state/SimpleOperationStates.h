#pragma once

#include "editor/state/OperationStateBase.h"

namespace Script {

/// The resting state: a press on an object selects it, and a drag from anywhere else opens a selection frame.
class OperationStateEmpty : public OperationStateBase {
public:
    void LeaveState() override { _isEmptyDown = false; }
    void OnDown(Vec2 point) override;
    void OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) override;

protected:
    void OnKeyDelete() override {}

private:
    bool _isEmptyDown = false;
};

/// Removes what the finger taps or passes over.
class OperationStateErase : public OperationStateBase {
public:
    void LeaveState() override { _lastPoint.reset(); }
    void OnTap(Vec2 point) override;
    void OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) override;

private:
    std::optional<Vec2> _lastPoint;
};

/// Feeds an object whose bar has been grabbed each new cell under the finger, until the finger is lifted.
class OperationStateEditObject : public OperationStateBase {
public:
    void EnterState(const StateParams& stateParams) override;
    void UpdateParams(const StateParams& stateParams) override;
    void LeaveState() override;
    void OnUp(Vec2 point) override;
    void OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) override;

private:
    std::string Record() const;

    Ptr<IBarEditObject> _editObject;
    /// The object's record when its bar was grabbed.
    std::string _recordBefore;
    std::optional<Vec2> _lastGrid;
};

} // namespace Script
