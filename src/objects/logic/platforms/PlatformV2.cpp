/*
 * Runs platforms whose content carries out a list of moves, and switches them between editing and
 * play. Loading sets up the physics item and then takes hold of the mover and the box, which
 * SetEditToolEnable switches together. The floating kind derives its moves from a direction in its
 * record and rebuilds them after each tap on its handle.
 */
#include "objects/logic/platforms/PlatformV2.h"

#include "editor/handles/EditTools.h"
#include "engine/physics/BoxCollider.h"
#include "objects/logic/platforms/PlatformParts.h"
#include "objects/model/records/PlatformRecords.h"
#include "physics/items/PhysicsItemPlatformV2.h"

namespace Script {

void PlatformV2::ContentUpdated() {
    CollidableObject::ContentUpdated();
    _content->GetOrAddComponent<PhysicsItemPlatformV2>()->Init(this, _collidableObjectData->ColliderSize,
                                                               _collidableObjectData->ColliderCenter);
    _moveComp = _content->GetComponent<CustomMoveBehaviour>();
    if (_moveComp) _moveComp->bindMainPlayer(true);
    if (_moveComp) _moveComp->EventChanged += {this, [this] { NoteChangedByPlay(); }};
    // A stage holds tens of thousands of them, of which a few are near the view.
    if (_moveComp) _moveComp->HoldFarFromView(true);
    _colliderComp = _content->GetComponent<engine::BoxCollider>();
    // Stays off until SetEditToolEnable decides, either on being located or on entering a state.
    _colliderComp->SetEnabled(false);
}

void PlatformV2::OnLocated() {
    CollidableObject::OnLocated();
    _isLocated = true;
    NotePlacesChanged();
    if (_colliderComp) SetEditToolEnable(CurrentGameState() == GameStateDefine::Edit);
}

void PlatformV2::SetEditToolEnable(bool enable) {
    _colliderComp->SetEnabled(!enable);
    if (_moveComp) _moveComp->SetEditState(enable);
}

void PlatformV2::RestoreToEdit() {
    SetEditToolEnable(true);
    ResetData();
}

void PlatformV2::RestoreToPlay() {
    SetEditToolEnable(false);
    ResetData();
}

void PlatformV2::ResetData() {
    _colliderComp->SetTrigger(true);
    if (_moveComp) _moveComp->ResetState();
    // ResetState passes a delay of 0, so the regrowth does not wait for renewDelayTime.
    if (const auto renewable = _content->GetComponentInChildren<PhysicsItemRenewablePlatform>())
        renewable->ResetState();
}

void FloatingPlatform::ContentUpdated() {
    // The mover must exist before the base class looks it up, because RefreshData uses the stored
    // one without a check.
    _content->GetOrAddComponent<CustomMoveBehaviour>();
    PlatformV2::ContentUpdated();
    _tool.Bind(*_content, {this, &FloatingPlatform::OnTapDirectionBar});
    RefreshData();
}

void FloatingPlatform::SetEditToolEnable(bool enable) {
    PlatformV2::SetEditToolEnable(enable);
    _tool.Show(enable, IsLocated());
}

void FloatingPlatform::RefreshData() const {
    using enum CustomMoveBehaviour::Command;
    const int direction = Record<FloatingPlatformData>().direction;
    if (const auto bar = _content->GetComponentInChildren<EditRotationBar>(engine::Among::All))
        bar->Owner()->SetLocalEuler({0, 0, RotationTool::AngleOf(direction)});

    const PhysicsItemFloatPlatform& swing = *_content->GetOrAddComponent<PhysicsItemFloatPlatform>();
    // Directions 1 and 3 swing along x, the others along y. Those below 2 set out towards the
    // positive side: 1 starts with +range on x, 3 with -range.
    const auto move = direction == 1 || direction == 3 ? X_MOVE : Y_MOVE;
    const float range = direction < 2 ? swing.floatRange : -swing.floatRange;
    const CustomMoveBehaviour::Node out{move, range, swing.floatSpeed}, stay{WAIT, swing.stayDuration};
    // The moves add up to zero, so the swing ends where it began. A range of 3 gives +3, then -6,
    // then +3, with a stay at each end.
    GetMoveComponent()->SetCommands({out, stay, {move, -2 * range, swing.floatSpeed}, stay, out});
    GetMoveComponent()->SetActiveMode(swing.activeMode);
}

void FloatingPlatform::OnTapDirectionBar() {
    // A reference into the record, so the tap changes the stored direction that RefreshData reads
    // next.
    int& direction = Record<FloatingPlatformData>().direction;
    direction = RotationTool::NextDirection(direction);
    RefreshData();
}

} // namespace Script
