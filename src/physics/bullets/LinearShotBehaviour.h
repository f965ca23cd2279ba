#pragma once

#include "physics/settings/WeaponSettings.h"

namespace Script {

/// What a gun asks of the component that stands for its shooter, on its object or above.
class IShooter {
public:
    virtual ~IShooter() = default;
    /// Degrees; a bullet leaves upwards, turned by this less the pattern's start angle.
    virtual float GetFaceAngle() const = 0;
};

/// What a gun asks of a component on its own object whose speed its bullets inherit.
class IMovingShooter {
public:
    virtual ~IMovingShooter() = default;
    virtual Vec3 GetVelocity() const = 0;
};

/// Emits one pattern's bullets from a pool, and moves them in straight lines.
class LinearShotBehaviour : public engine::Component {
public:
    static constexpr int kPoolSize = 6;

    void Init(Ptr<PhysicsShotPattern> pattern, int teamId, Ref<SceneObject> alternativeBulletTemplate);
    void SetFirePointTransform(Ref<SceneObject> firePoint) { _firePoint = firePoint; }

    void Fire(float startDelay) { BeginFiring(startDelay, false); }
    void OnceFire(float startDelay) { BeginFiring(startDelay, true); }
    void Ceasefire() { _isFireTriggered = false; }
    /// Ceases fire, and goes once its last bullet has.
    void ScheduleToDestory();

protected:
    void OnStep() override;
    void OnDestroyed() override;

private:
    struct BulletData {
        Ref<SceneObject> object;
        Vec3 velocity{};
    };

    void BeginFiring(float startDelay, bool once);
    void Emit();
    BulletData& AddBullet();

    Ptr<PhysicsShotPattern> _pattern;
    Ref<SceneObject> _bulletTemplate;
    Ref<SceneObject> _firePoint;
    List<BulletData> _bullets;
    int _teamId = 0;
    /// When the next bullet is due, while the timer runs.
    std::optional<double> _fireTime;
    bool _isFireTriggered = false;
    bool _onceFire = false;
    bool _shouldDestory = false;
};

} // namespace Script
