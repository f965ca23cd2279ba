#pragma once

#include "objects/model/Role.h"
#include "physics/settings/WeaponSettings.h"

namespace ZemCore {
class CoreEvent;
}

namespace Script {

class EditChooseButton;
class EditRotationBar;
class PhysicsBulletSystem;
class PhysicsTriggerHandler;
struct TurretBulletItemData;

/// Fires bullets, or level objects of a chosen source, while the player is in its trigger zone and not in its
/// blind one.
class Turret : public Role, public IRestorable, public IReviveRestore {
public:
    using Role::Role;

    bool CanGroup() const override { return false; }
    void RestoreToEdit() override { Restore(true); }
    void RestoreToPlay() override { Restore(false); }
    void Destroy() override;

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override { Restore(true); }
    void EnterPlayState() override { Restore(false); }
    /// With the tools on, it neither blocks nor senses the player, and what it has launched is gone.
    virtual void SetEditToolEnable(bool enable);
    virtual void OnCannonballDestroyed(Ptr<CoreObject> object) { _children.Remove(object); }

private:
    Ref<PhysicsTriggerHandler> AddZone(const char* name, Vec3 center, Vec3 size, bool Turret::* isInside);
    void Refresh();
    void Restore(bool editing);
    void DecideFire();
    void OnStep(float step);
    void Shoot();
    void Launch(const TurretBulletItemData& kind);
    void RemoveAllCannonballs();
    void OnDirectionTap();
    void OnChooseTap();
    void OnChosen(const CoreEvent& event);
    void StopAwaitingChoice();

    Ptr<PhysicsTurretSetting> _setting;
    Ref<SceneObject> _gun, _firePoint;
    Ref<EditRotationBar> _dirBar;
    Ref<EditChooseButton> _chooseBtn;
    Ref<PhysicsTriggerHandler> _triggerZone, _blindZone;
    Ref<PhysicsBulletSystem> _shootComp;
    List<Ptr<CoreObject>> _children;
    float _nextShootTimer = 0;
    bool _inTriggerZone = false, _inBlindZone = false;
    bool _isFiring = false;
};

} // namespace Script
