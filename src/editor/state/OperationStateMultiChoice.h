#pragma once

#include "editor/handles/Drager.h"
#include "editor/state/OperationStateBase.h"

namespace ZemCore {
class CoreEvent;
}

namespace Script {

class SelectionFrame;

/// Selects everything under a frame that is dragged out. A drag from a selected object then moves them all.
class OperationStateMultiChoice : public OperationStateBase {
public:
    void Init(GameStateEdit& owner) override;
    void EnterState(const StateParams& stateParams) override;
    void LeaveState() override;
    void OnDown(Vec2 point) override;
    void OnTap(Vec2 point) override;
    void OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) override;

private:
    void OnUiAdded(const CoreEvent& event);
    void BeginDrag(Vec2 startPoint);
    void FinishFrame(Vec2 startPoint, Vec2 endPoint);
    void ClearSelection();

    Ref<SelectionFrame> _selectionFrame;
    /// Those that are marked. The editor's own selection can be emptied under them, as by a save.
    EditObjects _selectedObjects;
    /// What the last press touched outside the selection.
    Ptr<EditObject> _downObject;
    Ptr<Drager> _drager = Make<Drager>();
    /// The selection has been taken up, now or earlier.
    bool _drag = false;
};

} // namespace Script
