#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/bullets/LinearShotBehaviour.h"
#include "physics/settings/BossSettings.h"

namespace engine {
class Animator;
class Material;
} // namespace engine
namespace ZemCore {
class AnimationFrameEvent;
}

namespace Script {

class PhysicsBulletSystem;
struct AnimationActionData;
struct AnimationPathPoint;
struct AnimatorData;

/// Drives a boss's model along its script. It hurts on contact, and loses one hit point to each hit.
///
/// The model has a collider, an animator with the states "default" and "die", and the nodes "shooter" and
/// "died_effect".
class PhysicsItemAnimatorNPC : public PhysicsItemBase, public IShooter, public IMovingShooter {
public:
    /// A leg has ended; the whole path has; a path that does not loop has.
    Event<> onTweenComplete, onPathComplete, onFinish;
    /// With the time along the path.
    Event<float> onUpdate;
    Event<> onDeath;
    /// In the motion editor it keeps to its start position whatever the script says, and touches nothing.
    bool isPreview = false;

    /// Throws if the script names a source that has no boss settings.
    void SetData(Ptr<AnimatorData> data);
    void SetCustomBulletTemplate(Ref<SceneObject> bullet) { _customBulletTemplate = bullet; }
    /// Where the parent is put back.
    void SetStartPosition(Vec3 position) { _startPosition = position; }

    void Activate();
    void StopTween();
    void Reset();
    void TakeDamage(float power) override;
    int Hp() const { return _hp; }
    /// In its parent's space.
    Vec3 GetVelocity() const override { return _velocity; }
    float GetFaceAngle() const override { return Owner()->WorldScale().x < 0 ? 450 : 270; }

protected:
    void OnAttached() override;
    void OnStep() override;
    void OnLateFrame() override { FollowCamera(); }
    void OnDestroyed() override { DropGun(); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void FollowCamera();
    Task FollowPath();
    void PlaceOnLeg(const AnimationPathPoint& from, const AnimationPathPoint& to, float share);
    Ptr<BossSettingItem> ItemNamed(const std::string& name) const;
    void PlayAnimation(const AnimationActionData& action);
    Task ReturnToDefaultAfter(int plays);
    void Fire();
    void Ceasefire();
    void DropGun();
    Task Flash();
    void EndFlash();
    void Die() override;

    Ptr<AnimatorData> _animatorData;
    Ptr<PhysicsBossSettings> _settings;
    Ref<engine::Animator> _animator;
    Ref<engine::Collider> _collider;
    Ref<AnimationFrameEvent> _animationFrameEvent;
    Ref<PhysicsBulletSystem> _physicsBulletSystem;
    Ref<SceneObject> _customBulletTemplate;
    Ptr<BossSettingItem> _currentItem;
    Vec3 _startPosition{};
    Vec3 _prevPosition{};
    Vec3 _velocity{};
    int _hp = 0;
    bool _isActive = false;
    TaskHandle _pathTask, _animatorTask, _blinkTask;
    /// What the hit flash has overwritten.
    List<std::pair<Ptr<engine::Material>, float>> _emissions;
};

} // namespace Script
