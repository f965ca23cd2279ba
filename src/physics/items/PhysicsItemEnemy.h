#pragma once

#include "physics/items/PhysicsAnimatableItem.h"
#include "physics/items/PhysicsRotate.h"
#include "physics/settings/HazardSettings.h"

namespace Script {

/// Hurts the player who touches it, dies under one who lands on it, and tumbles off the screen when it is
/// struck.
class PhysicsItemEnemy : public PhysicsAnimatableItem {
public:
    Event<> onMeleeToDeath, onStampToDeath;
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;
    void SetOriginPosition(Vec3 position) { _originPosition = position; }
    void HandleOnEnterPlayState() override;
    void RestoreToPlay() { Reset(true); }
    void TakeDamage(float power) override;
    void Die() override;

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override { Reset(false); }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Reset(bool solid);
    void BeStamped();
    Task Tumble();

    Ptr<PhysicsEnemySettings> _settings;
    std::optional<Vec3> _originPosition;
    Ref<engine::Renderer> _renderer;
    Ref<PhysicsRotate> _physicsRotate;
    TaskHandle _tumble;
};

} // namespace Script
