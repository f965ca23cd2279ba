/*
 * Pastes the clipboard on entry, centres the copies in the view and lets one drag place them. The
 * list of copies says what is still floating: whatever is on it when the state ends or a save
 * begins is removed from the level.
 */
#include "editor/state/OperationStateCopyPaste.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "levels/LevelManager.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"

namespace Script {
namespace {

/// In front of what has been placed.
constexpr float kFloatingDepth = -2;

} // namespace

void OperationStateCopyPaste::EnterState(const StateParams& /*stateParams*/) {
    // A save must not find the floating copies in the level, so they are cleared before it.
    LevelManager::GetInstance()->LevelBeforeSaveEvent += {this, &OperationStateCopyPaste::ClearLast};
    _editObjects = EditAction::Paste();
    // One offset serves all copies, which keeps their arrangement: with the view centred on (10,
    // 5) and the copies on (4, 4), each moves by (6, 1).
    const Vec2 offset = GameApplication::Current().AppCamera()->GetViewBounds().Center() -
                        Vec2(Drager::CaculateBounds(_editObjects).center);
    for (const Ptr<EditObject>& copy : _editObjects)
        copy->SetPosition(Vec3(Vec2(copy->GetPosition()) + offset, kFloatingDepth));
}

void OperationStateCopyPaste::LeaveState() {
    LevelManager::GetInstance()->LevelBeforeSaveEvent -= {this, &OperationStateCopyPaste::ClearLast};
    ClearLast();
}

void OperationStateCopyPaste::ClearLast() {
    // The list is emptied first, so leaving after a save has nothing more to remove.
    for (const Ptr<EditObject>& copy : std::exchange(_editObjects, {}))
        ObjectManager::GetInstance()->RemoveObject(copy);
    _drager->Dispose();
}

void OperationStateCopyPaste::OnKeyDelete() { _gameStateEdit->SetEmpty(); }

void OperationStateCopyPaste::OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) {
    if (phase == GesturePhase::GesturePhaseStart) _drager->SetTarget(_editObjects);
    // This must come before SetEmpty, since leaving the state removes every copy still listed.
    if (_drager->Follow(phase, startPoint, currentPoint)) _editObjects.clear();
    if (phase == GesturePhase::GesturePhaseEnd) _gameStateEdit->SetEmpty();
}

} // namespace Script
