#pragma once

#include "objects/model/CollidableObject.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace Script {

class PhysicsItemRevivePoint;
class PlayerState;
struct PhysicsGunSettings;

/// Once passed, it holds what a revive needs. Only a replay or the editor arms it again.
class ReviveCheckPoint : public CollidableObject, public IRestorable {
public:
    using CollidableObject::CollidableObject;

    Event<Ptr<ReviveCheckPoint>> TriggerReviveEvent;
    Color TriggeredBackgroundColor;

    /// The player's own state and not a copy, so it tells how things stood at the death.
    const Ptr<PlayerState>& GetSavedPlayerState() const { return _currentPlayerState; }
    const Ptr<PhysicsGunSettings>& GetGunSettings() const { return _gunSetting; }
    float GetReviveMusicTime() const { return _musicTime; }

    bool CanGroup() const override { return false; }
    bool CanCopy() const override { return false; }
    void RestoreToEdit() override { PutOut(false); }
    void RestoreToPlay() override { PutOut(true); }
    void Destroy() override;

protected:
    void ContentUpdated() override;
    void EnterEditState() override { PutOut(false); }
    void EnterPlayState() override { PutOut(true); }

private:
    void OnPassed();
    void Arm(bool armed);
    void PutOut(bool armed);

    Ref<PhysicsItemRevivePoint> _physicsItemRevive;
    Ref<engine::ParticleSystem> _triggerParticle;
    Ref<engine::Renderer> _meshRenderer;
    Ptr<engine::Material> _normalStateMat;
    Ptr<PlayerState> _currentPlayerState;
    Ptr<PhysicsGunSettings> _gunSetting;
    float _musicTime = 0;
};

} // namespace Script
