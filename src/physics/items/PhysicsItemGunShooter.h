#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/WeaponSettings.h"

namespace engine {
class Renderer;
}

namespace Script {

/// A gun emplacement for templates to carry. It hurts on contact, and disappears when it is hit.
class PhysicsItemGunShooter : public PhysicsItemBase {
public:
    List<Ref<SceneObject>> guns;

    static void Describe(engine::Type<PhysicsItemGunShooter>& type);

    void SetConfig(const Ptr<PhysicsGunShooterSettings>& settings) { teamId = settings->teamId; }
    void TakeDamage(float power) override;
    void Respawn() { Owner()->SetActive(true); }
    /// Ends its firing animation.
    void RemoveGuns();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    Ref<engine::Renderer> _renderer;
};

} // namespace Script
