/*
 * Makes a restart point out of a trigger. The first pass announces the point, disarms it, stores
 * the player's state, gun setting, music time and background colour, and lights it up. PutOut
 * takes back the look and sets the arming, but leaves the stored values as they are until the next
 * pass.
 */
#include "objects/logic/ReviveCheckPoint.h"

#include "audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/Player.h"
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemRevivePoint.h"
#include "screens/revive/ReviveModule.h"

namespace Script {

void ReviveCheckPoint::ContentUpdated() {
    CollidableObject::ContentUpdated();
    MakeTriggerForTheRunner(*_collider);
    _container->SetTag(PhysicsTag::ReviveCheckPoint);
    _physicsItemRevive = _container->AddComponent<PhysicsItemRevivePoint>();
    _physicsItemRevive->TriggerEvent += {this, &ReviveCheckPoint::OnPassed};
    _triggerParticle = _content->GetComponentInChildren<engine::ParticleSystem>();
    _meshRenderer = _content->GetComponentInChildren<engine::Renderer>();
    // Kept so that PutOut can undo the change of material made in OnPassed.
    _normalStateMat = _meshRenderer->SharedMaterial();
}

void ReviveCheckPoint::Arm(bool armed) {
    // The enabled flag of this component doubles as the "not yet passed" mark that OnPassed tests.
    _physicsItemRevive->SetEnabled(armed);
    _collider->SetEnabled(armed);
}

void ReviveCheckPoint::PutOut(bool armed) {
    Arm(armed);
    _triggerParticle->Stop();
    _triggerParticle->Clear();
    _meshRenderer->SetSharedMaterial(_normalStateMat);
}

void ReviveCheckPoint::OnPassed() {
    constexpr float kMusicLeadSeconds = 0.15f;
    // Two of the player's colliders can arrive in one step.
    if (!_physicsItemRevive->IsEnabled()) return;
    NoteChangedByPlay();
    TriggerReviveEvent(this);
    Arm(false);

    const Player& player = engine::Required(Player::CurrentPlayer());
    LevelManager* levels = LevelManager::GetInstance();
    _currentPlayerState = player.CurrentState();
    _gunSetting = player.GetGunSetting();
    // In Free mode the music restarts from the level's own start time. In other modes it resumes
    // slightly ahead of the present: passing at 12.0 seconds stores 12.15.
    _musicTime = levels->GetLevelMode() == LevelMode::Free
                     ? levels->GetCurrentLevelInfo()->AudioSavedInfoData->StartTime
                     : AudioManager::GetInstance()->GetCurrentAudioTime() + kMusicLeadSeconds;
    TriggeredBackgroundColor = RequireModule<ReviveModule>().GetTriggeredBackgroundColor();

    _triggerParticle->Play();
    // The renderer must carry at least one spare material, which serves as the lit look.
    _meshRenderer->SetSharedMaterial(_meshRenderer->spareMaterials[0]);
    if (_animator) _animator->Play("trigger");
}

void ReviveCheckPoint::Destroy() {
    CollidableObject::Destroy();
    _currentPlayerState = nullptr;
    TriggerReviveEvent.Clear();
}

} // namespace Script
