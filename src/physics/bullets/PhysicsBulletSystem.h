#pragma once

#include "physics/settings/WeaponSettings.h"

namespace Script {

class LinearShotBehaviour;

/// A gun on its shooter's object, with one stream of bullets for each of its patterns.
///
/// Bullets outlast their gun: they fly on until they hit or leave the screen.
class PhysicsBulletSystem : public engine::Component {
public:
    /// Throws without settings. Bullets leave from the shooter unless there is a fire point, and are the
    /// pattern's unless a template is given.
    void Init(Ptr<PhysicsGunSettings> settings, int teamId, Ref<SceneObject> firePoint = {},
              Ref<SceneObject> alternativeBulletTemplate = {});
    const Ptr<PhysicsGunSettings>& GunSettings() const { return _gunSettings; }

    void Fire();
    void OnceFire();
    void Ceasefire();

    /// Destroys every gun and every bullet.
    static void RemoveAll();

protected:
    void OnDestroyed() override;

private:
    Ptr<PhysicsGunSettings> _gunSettings;
    List<Ref<LinearShotBehaviour>> _linearShots;
};

} // namespace Script
