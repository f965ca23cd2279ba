#pragma once

#include "editor/handles/Drager.h"
#include "editor/state/OperationStateBase.h"

namespace Script {

/// Holds one selected object. A tap switches or clears the selection, and a drag moves it.
class OperationStateSelect : public OperationStateBase {
public:
    void EnterState(const StateParams& stateParams) override;
    void LeaveState() override;
    void OnDown(Vec2 point) override;
    void OnTap(Vec2 point) override;
    void OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) override;

private:
    /// An empty one clears the selection; the clipboard stays.
    void SetSelectedObject(Ptr<EditObject> object);

    Ptr<EditObject> _selectedObject;
    Ptr<EditObject> _downObject;
    Ptr<Drager> _drager = Make<Drager>();
    bool _canDrag = false;
    /// The last press touched no object, so a drag opens a frame.
    bool _multiSelect = false;
    /// The press that entered the state has selected already, so its tap must not deselect.
    bool _canProcessTap = false;
};

} // namespace Script
