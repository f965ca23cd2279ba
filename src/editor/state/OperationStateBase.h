#pragma once

#include "core/input/IGestureHandler.h"
#include "core/input/IkeyboardHandler.h"
#include "editor/state/StateParams.h"

namespace Script {

class GameStateEdit;

/// One mode of the editor's pointer and keys. Points are screen pixels.
class OperationStateBase : public Counted {
public:
    virtual void Init(GameStateEdit& owner) { _gameStateEdit = &owner; }
    virtual void EnterState(const StateParams& /*stateParams*/) {}
    /// The state was asked for again while it was current.
    virtual void UpdateParams(const StateParams& /*stateParams*/) {}
    virtual void LeaveState() {}

    virtual void OnDown(Vec2 /*point*/) {}
    virtual void OnUp(Vec2 /*point*/) {}
    virtual void OnTap(Vec2 /*point*/) {}
    virtual void OnDrag(GesturePhase /*phase*/, Vec2 /*startPoint*/, Vec2 /*currentPoint*/) {}

    /// The same in every state.
    void OnWheelScroll(float delta);
    /// What the lowest taken layer of the cell under the point holds, if that can be edited.
    static Ptr<EditObject> GetObjectAtScreenPoint(Vec2 screenPoint);
    void OnKeyDown(const KeyboardInfo& keyInfo);

protected:
    virtual void OnKeyDelete();
    void OnShowOriginalPosition();
    void OnShowGrid();
    void OnKeyProperties();

    /// Points at most a cell apart on the way to `to`, ending with it, so that a quick stroke leaves no gaps.
    static List<Vec2> PointsAlong(Vec2 from, Vec2 to);

    GameStateEdit* _gameStateEdit = nullptr;
};

} // namespace Script
