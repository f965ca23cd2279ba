/*
 * Keeps the door's angle and physics in step with the direction in its record, and switches
 * between the rotation tool in editing and a solid collider otherwise.
 */
#include "objects/logic/platforms/OnewayDoor.h"

#include "engine/physics/BoxCollider.h"
#include "objects/model/records/PlatformRecords.h"
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemOnewayDoor.h"

namespace Script {

void OnewayDoor::ContentUpdated() {
    CollidableObject::ContentUpdated();
    _tool.Bind(*_content, {this, &OnewayDoor::OnTapDirectionBar});
    RefreshDirectionBar();
    // Stays off until SetEditToolEnable decides by the state of the game.
    _collider->SetEnabled(false);
    _container->SetLayer(engine::Layers::Named(PhysicsLayer::Ground));
}

void OnewayDoor::OnLocated() {
    CollidableObject::OnLocated();
    _isLocated = true;
    NotePlacesChanged();
    SetEditToolEnable(CurrentGameState() == GameStateDefine::Edit);
}

void OnewayDoor::RefreshDirectionBar() const {
    // A stored number beyond the four directions wraps around, as the door's turning does.
    const int direction = Record<OnewayDoorData>().passDirection & 3;
    // The angle and the physics item take the same masked number, so a stored 5 counts as 1 for
    // both, and -1 as 3.
    _container->SetLocalEuler({0, 0, RotationTool::AngleOf(direction)});
    _container->GetOrAddComponent<PhysicsItemOnewayDoor>()->Init(static_cast<Direction4x>(direction));
}

void OnewayDoor::OnTapDirectionBar() {
    // A reference, so the tap changes the record itself, which RefreshDirectionBar then reads.
    int& direction = Record<OnewayDoorData>().passDirection;
    direction = RotationTool::NextDirection(direction);
    RefreshDirectionBar();
}

void OnewayDoor::SetEditToolEnable(bool enable) const {
    _tool.Show(enable, IsLocated());
    _collider->SetTrigger(false);
    _collider->SetEnabled(!enable);
}

} // namespace Script
