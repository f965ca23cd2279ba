/*
 * Ties two breakable obstacles to their physics items. ContentUpdated attaches the item, fits its
 * collider and looks up the particle effect; when the item reports destruction, OnDestruct hides
 * the skin and plays the effects. The box leaves its state changes to its item, whereas the stone
 * is made whole by Mend.
 */
#include "objects/logic/Breakables.h"

#include "engine/render/ParticleSystem.h"
#include "levels/play/LevelTime.h"
#include "physics/items/PhysicsItemBreakableStone.h"
#include "physics/items/PhysicsItemDestructibleWoodenbox.h"

namespace Script {

void DamageBlock::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (AddItem()) _item->onDestruct += {this, &DamageBlock::OnDestruct};
    InitCollider(_item->boxCollider);
    _breakEffect = _content->GetComponentInChildren<engine::ParticleSystem>();
    LoadSound();
}

void DamageBlock::OnLocated() {
    CollidableObject::OnLocated();
    // The start position follows the container only while editing, so being located during play
    // does not change where the box starts.
    if (_item && CurrentGameState() == GameStateDefine::Edit) _item->SetStartPosition(_container->Position());
}

void DamageBlock::EnterEditState() { _item->OnEnterEditState(); }
void DamageBlock::EnterPlayState() { _item->OnEnterPlayState(); }

void DamageBlock::OnDestruct() {
    _frame = LevelTime::GetFixedCountSinceStart();
    if (const auto renderer = _content->GetComponentInChildren<engine::Renderer>())
        renderer->SetEnabled(false);
    // Content without a particle system stops here, with the frame noted and the renderer hidden.
    if (!_breakEffect) return;
    PlaySound();
    _breakEffect->Play();
}

void BreakableStone::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (AddItem()) _item->onDestruct += {this, &BreakableStone::OnDestruct};
    InitCollider(_item->boxCollider);
    _item->SetEnabled(false);
    // The settings are optional; without them the item keeps the values it has.
    if (const auto settings = GetConfigData<PhysicsBreakableStoneSettings>()) _item->SetSettings(settings);
    _brokenEffect = _content->GetComponentInChildren<engine::ParticleSystem>();
    LoadSound();
}

void BreakableStone::ContentSkinVisible(bool visible) {
    if (const auto skin = _content->GetComponent<engine::Renderer>()) skin->SetEnabled(visible);
}

void BreakableStone::Mend(bool solid) {
    ContentSkinVisible(true);
    // Switched off first even if the stone is to be solid, so that an item already enabled still
    // goes through a change from off to on.
    _item->SetEnabled(false);
    _item->SetEnabled(solid);
    if (_brokenEffect) _brokenEffect->Stop();
}

void BreakableStone::OnDestruct() {
    PlaySound();
    ContentSkinVisible(false);
    if (_brokenEffect) _brokenEffect->Play();
}

} // namespace Script
