#pragma once

#include "editor/handles/Drager.h"
#include "editor/state/OperationStateBase.h"

namespace Script {

/// Floats copies of the clipboard in the middle of the view, for one drag to place. Anything else that ends
/// the state, and a save, throws them away.
class OperationStateCopyPaste : public OperationStateBase {
public:
    void EnterState(const StateParams& stateParams) override;
    void LeaveState() override;
    void OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) override;

protected:
    void OnKeyDelete() override;

private:
    void ClearLast();

    EditObjects _editObjects;
    Ptr<Drager> _drager = Make<Drager>();
};

} // namespace Script
