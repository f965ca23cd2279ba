/*
 * Connects three kinds of launcher to their physics items. A spring can be turned by the builder
 * in Free mode, a super spring takes its strength from its record, and a jump point notes when it
 * was set off. Each creates its item once and keeps it when the content is replaced.
 */
#include "objects/logic/Springs.h"

#include "levels/LevelManager.h"
#include "levels/play/LevelTime.h"
#include "objects/model/records/ParkourRecords.h"
#include "physics/EffectManager.h"
#include "physics/items/PhysicsItemJumpPoint.h"
#include "physics/items/PhysicsItemSpring.h"

namespace Script {

void Spring::ContentUpdated() {
    CollidableObject::ContentUpdated();
    LoadSound();
    // Bind comes first in the condition, so the handle is found in every mode and Show can hide it
    // where turning is not allowed.
    _isRotatable = _rotationTool.Bind(*_content, {this, &Spring::OnChangeDirection}) &&
                   LevelManager::GetInstance()->GetLevelMode() == LevelMode::Free;
    _rotationTool.Show(_isRotatable, IsLocated());
    if (_isRotatable) {
        if (!_customContainer) _customContainer = SceneObject::Create("Turned", _container);
        // The content moves under a node of its own, so that turning this node carries the content
        // and the spring's item along while the container stays upright.
        _content->SetParent(_customContainer, engine::Keep::Local);
        _rotationTool.HangUnder(_container);
        UpdateDirectionBar();
    }
    // What stands above is repeated for new content; what follows is done once.
    if (_item) return;
    _item = (_isRotatable ? _customContainer : _container)->AddComponent<PhysicsItemSpring>();
    _item->Init(this, _isRotatable);
    _item->onCollided += {this, &Spring::OnCollided};
    InitCollider(_item->boxCollider);
    _item->SetEnabled(false);
}

void Spring::OnLocated() {
    CollidableObject::OnLocated();
    if (CurrentGameState() == GameStateDefine::Edit) RestoreToEdit();
}

void Spring::EnterEditState() { _item->SetEnabled(false); }

void Spring::EnterPlayState() {
    _rotationTool.Show(false, false);
    _item->SetEnabled(true);
    // The angle is read from the record at each entry, so turns made in the editor count.
    _item->OnEnterPlayState(Record<SpringData>().angle);
}

void Spring::OnChangeDirection() {
    Record<SpringData>().angle = RotationTool::Turned(Record<SpringData>().angle);
    UpdateDirectionBar();
}

// Needs the extra node, which exists only for a rotatable spring. A recorded 90 becomes -90 about
// z.
void Spring::UpdateDirectionBar() { _customContainer->SetLocalEuler({0, 0, -Record<SpringData>().angle}); }

void Spring::OnCollided() {
    NoteChangedByPlay();
    PlaySound();
    SetAnimatorState("action");
}

void SuperSpring::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (_item) return;
    // It has no settings in the tables, so its component is not initialised from them.
    _item = _container->AddComponent<PhysicsItemSpring>();
    _item->onCollided += {this, &SuperSpring::OnCollided};
    InitCollider(_item->boxCollider);
    _item->SetEnabled(false);
    LoadSound();
}

void SuperSpring::EnterPlayState() {
    const auto& record = Record<SuperSpringData>();
    // The values are handed over before the item is enabled, and again at each entry into play, so
    // edits to the record take effect.
    _item->SetSuperSpringData({record.bounceHeight, static_cast<float>(record.moveSpeed), record.resetDelay});
    _item->SetEnabled(true);
}

void SuperSpring::RestoreToEdit() { _item->SetEnabled(false); }

void SuperSpring::OnCollided() {
    // A bounce height of 0 or less plays no sound, but the animation still runs.
    if (Record<SuperSpringData>().bounceHeight > 0) PlaySound();
    SetAnimatorState("action");
}

void JumpPoint::ContentUpdated() {
    CollidableObject::ContentUpdated();
    // Leaving here for replaced content also keeps the twinkle from being added a second time.
    if (!AddItem()) return;
    InitCollider(_item->boxCollider);
    _item->onActivate += {this, &JumpPoint::HandleOnActivate};
    EffectManager::Instance().AddTwinkle(GetConfigData<PhysicsTwinkleSettings>(), _container);
}

void JumpPoint::EnterEditState() { _item->SetEnabled(false); }
// The restart resets the item, so a point used in the last run starts afresh.
void JumpPoint::EnterPlayState() { RestartItem(); }
void JumpPoint::HandleOnActivate() {
    NoteChangedByPlay();
    _triggeredFrame = LevelTime::GetFixedCountSinceStart();
}

} // namespace Script
