/*
 * Ties a platform's collision box and particles to its loaded content. Loading sizes the box and
 * listens for collisions and visibility changes; a collision stores the step at which it happened
 * and plays the particles. The up-and-down kind reads its look and its settings through one
 * direction index in its record, and its bar is shown only for editing.
 */
#include "objects/logic/platforms/Platform.h"

#include "editor/handles/EditTools.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "levels/play/LevelTime.h"
#include "objects/model/ViewComponents.h"
#include "objects/model/records/PlatformRecords.h"
#include "physics/settings/PlatformSettings.h"
#include "shell/config/tables/PlatformDirectionData.h"

namespace Script {

void Platform::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (AddItem()) {
        UpdateCollider();
        _item->onCollided += {this, &Platform::OnPlatform};
    }
    _effect = _content->GetComponentInChildren<engine::ParticleSystem>();
    _content->AddComponent<ObjectViewController>()->OnVisibleEvent += {this, &Platform::OnViewVisible};
}

void Platform::OnLocated() {
    CollidableObject::OnLocated();
    if (_item) _item->UpdateStartPosition();
}

// The item's own switch still counts: a view that comes into sight leaves the box off while the
// item is disabled.
void Platform::OnViewVisible(bool visible) const {
    if (_item) SetEnabledIfAlive(_item->boxCollider, visible && _item->IsEnabled());
}

void Platform::OnPlatform() {
    NoteChangedByPlay();
    // Counted in fixed steps since the start, not in drawn frames; GetTriggeredFrame returns it.
    _triggerFrame = LevelTime::GetFixedCountSinceStart();
    if (_effect) _effect->Play();
}

void UpDownPlatform::OnMade() {
    // Throws for a direction that does not exist, before anything has been built.
    GetCurrentSrcId();
    Platform::OnMade();
}

const PlatformDirectionData& UpDownPlatform::Directions() const {
    return *_objectData->ConfigData.Cast<PlatformDirectionData>();
}

int UpDownPlatform::GetCurrentSrcId() const {
    return Directions().GetCurrentSrc(Record<UpDownPlatformData>().DirectionIndex);
}

Ptr<Counted> UpDownPlatform::Settings() const {
    return Directions().GetCurrentSetting(Record<UpDownPlatformData>().DirectionIndex);
}

void UpDownPlatform::OnLocated() {
    Platform::OnLocated();
    ShowBar(true);
}

void UpDownPlatform::EnterEditState() {
    Platform::EnterEditState();
    _editMoveDirectionBar = _content->GetComponentInChildren<EditMoveDirectionBar>(engine::Among::All);
    _editMoveDirectionBar->TapEvent += {this, &UpDownPlatform::OnChangeDirection};
    // Index 0 gives 180 degrees and index 1 gives 360, which looks unturned.
    _editMoveDirectionBar->SetRotation(180.0f *
                                       static_cast<float>(Record<UpDownPlatformData>().DirectionIndex + 1));
    // Before the platform has been located the bar stays hidden, and OnLocated shows it.
    ShowBar(IsLocated());
}

void UpDownPlatform::EnterPlayState() {
    Platform::EnterPlayState();
    ShowBar(false);
}

void UpDownPlatform::RestoreToEdit() {
    Platform::RestoreToEdit();
    ShowBar(true);
}

void UpDownPlatform::OnChangeDirection() {
    // The index must change first, since Settings and GetCurrentSrcId both read it from the
    // record.
    Directions().IncreaseIndex(Record<UpDownPlatformData>().DirectionIndex);
    _item->UpdateSetting();
    LoadContent();
}

// The bar is looked up in EnterEditState, so OnLocated can arrive here while there is none.
void UpDownPlatform::ShowBar(bool visible) const {
    if (_editMoveDirectionBar) _editMoveDirectionBar->SetEnabled(visible);
}

} // namespace Script
