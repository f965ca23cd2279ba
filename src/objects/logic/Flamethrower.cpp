/*
 * Keeps the flame particles, the flame's collider and the builder's rotation handle in step with
 * one angle in the record. In play the physics item decides when the flame starts and ends, and
 * its events drive the particles and the sound. In the editor the item is off and the flame burns
 * as a preview.
 */
#include "objects/logic/Flamethrower.h"

#include "engine/render/ParticleSystem.h"
#include "levels/play/LevelTime.h"
#include "objects/model/records/ParkourRecords.h"
#include "physics/items/PhysicsItemFlamethrower.h"

namespace Script {

void Flamethrower::ContentUpdated() {
    CollidableObject::ContentUpdated();
    _fire = _content->Find("fire")->GetComponent<engine::ParticleSystem>();
    if (AddItem()) {
        _item->onFlamingStart += {this, &Flamethrower::OnFlamingStart};
        _item->onFlamingEnd += {this, &Flamethrower::OnFlamingEnd};
        _item->ResizeCollider(GetSize(), _collidableObjectData->ColliderCenter);
    }
    _item->SetEnabled(false);
    LoadSound();
    _rotationTool.Bind(*_content, {this, &Flamethrower::OnChangeDirection});
    _rotationTool.HangUnder(_container);
    ApplyDirection();
}

void Flamethrower::OnLocated() {
    CollidableObject::OnLocated();
    if (CurrentGameState() == GameStateDefine::Edit) _rotationTool.Show(true, true);
}

void Flamethrower::EnterEditState() {
    _item->SetEnabled(false);
    _rotationTool.Show(true, IsLocated());
    // The flame shows the builder how far it reaches.
    _fire->Play();
}

void Flamethrower::EnterPlayState() {
    _fire->Stop();
    // Stop ends the emission; Clear also removes the particles already in the air, so the editor's
    // preview does not reach into play.
    _fire->Clear();
    RestartItem();
    _rotationTool.Show(false, false);
}

void Flamethrower::OnChangeDirection() {
    if (auto* record = dynamic_cast<FlamethrowerData*>(_objectData.Get()))
        record->angle = RotationTool::Turned(record->angle);
    ApplyDirection();
}

void Flamethrower::ApplyDirection() {
    // The skinned kind's record has no angle.
    const auto record = _objectData.As<FlamethrowerData>();
    const float angle = record ? record->angle : 0;
    _content->SetLocalEuler({0, 0, -angle});
    // The item gets the angle as recorded, while the content is turned by its negative: 45 here
    // goes with -45 about z above.
    _item->UpdateFlameColliderRotation(angle);
}

void Flamethrower::OnFlamingStart() {
    _triggeredFrame = LevelTime::GetFixedCountSinceStart();
    PlaySound();
    _fire->Play();
}

void Flamethrower::OnFlamingEnd() {
    if (_fire) _fire->Stop();
}

} // namespace Script
