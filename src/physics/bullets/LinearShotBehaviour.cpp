/*
 * Fires one pattern's bullets from a pool in which an inactive object is a free bullet. The firing
 * calls set flags and a due time; `OnStep` emits when that time comes, moves the active bullets
 * and hides those out of view. `Init` must come first, since emitting reads the pattern.
 */
#include "physics/bullets/LinearShotBehaviour.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "physics/PhysicsNames.h"
#include "physics/bullets/BulletComponent.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {

using engine::Time;

bool IsOffScreen(Vec3 position) {
    // Infinite depth leaves the decision to x and y; the width and height keep a bullet flying
    // while it is partly in view.
    constexpr Vec3 kLargestBullet{1, 1, engine::kInfinity};
    return !engine::Camera::Main()->ViewBounds().Intersects({position, kLargestBullet});
}

} // namespace

void LinearShotBehaviour::Init(Ptr<PhysicsShotPattern> pattern, int teamId,
                               Ref<SceneObject> alternativeBulletTemplate) {
    _pattern = std::move(pattern);
    _teamId = teamId;
    _bulletTemplate = alternativeBulletTemplate ? alternativeBulletTemplate : _pattern->bulletTemplate;
    while (_bullets.Count() < kPoolSize) AddBullet();
}

// Use the returned reference before adding another bullet, as growth may move the elements.
LinearShotBehaviour::BulletData& LinearShotBehaviour::AddBullet() {
    const Ref<SceneObject> bullet = engine::Instantiate(_bulletTemplate, BulletComponent::BulletContainer());
    bullet->SetActive(false);
    bullet->GetOrAddComponent<engine::Body>()->SetKinematic(true);
    // The bullet is already inactive, so the search has to include inactive objects.
    bullet->GetComponentInChildren<engine::Collider>(engine::Among::All)->SetTrigger(true);
    const auto component = bullet->AddComponent<BulletComponent>();
    component->teamId = _teamId;
    component->SetHitEffect(_pattern->hitEffect);
    return _bullets.emplace_back(bullet);
}

void LinearShotBehaviour::BeginFiring(float startDelay, bool once) {
    _onceFire = once;
    _isFireTriggered = true;
    // While the timer runs, a new call changes only the flags, so repeated calls can't beat the
    // pattern's delay.
    if (_fireTime) return;
    _fireTime = Time::Precise() + startDelay;
    if (engine::Approximately(startDelay, 0)) Emit();
}

void LinearShotBehaviour::ScheduleToDestory() {
    Ceasefire();
    _shouldDestory = true;
}

void LinearShotBehaviour::OnStep() {
    // With a delay of 0.5, a shot at 10.0 and a ceasefire at 10.1, firing again at 10.2 emits at
    // 10.5. If nobody fires by then the timer is cleared, and the next call begins with its own
    // start delay.
    if (_fireTime && Time::Precise() >= *_fireTime) _isFireTriggered ? Emit() : _fireTime.reset();

    bool anyFlying = false;
    for (const BulletData& bullet : _bullets) {
        if (!bullet.object->IsActiveSelf()) continue;
        anyFlying = true;
        bullet.object->SetPosition(bullet.object->Position() + bullet.velocity * Time::FixedDelta());
        if (IsOffScreen(bullet.object->Position())) bullet.object->SetActive(false);
    }
    if (_shouldDestory && !anyFlying) Destroy();
}

void LinearShotBehaviour::Emit() {
    const auto idle = std::ranges::find_if(
        _bullets, [](const BulletData& bullet) { return !bullet.object->IsActiveSelf(); });
    // The pool grows when all its bullets are in flight.
    BulletData& bullet = idle != _bullets.end() ? *idle : AddBullet();

    const SceneObject& muzzle = _firePoint ? *_firePoint : *Owner();
    const Ref<IShooter> shooter = Owner()->GetComponentInParent<IShooter>();
    // A face angle of 90 and a start angle of 30 turn the muzzle's rotation by a further 60
    // degrees about z.
    const Quat aim =
        muzzle.Rotation() *
        engine::FromEuler({0, 0, (shooter ? shooter->GetFaceAngle() : 0) - _pattern->startAngle});
    // Flattened before it is normalised, so a tilted muzzle doesn't slow the bullet.
    bullet.velocity = Vec3(engine::Normalized(Vec2(aim * kUp)), 0) * _pattern->bulletSpeed;
    // Only horizontal speed is inherited, and a player takes precedence over a moving shooter.
    if (_pattern->inheritVelocity) {
        if (const auto player = Owner()->GetComponent<PlayerController>())
            bullet.velocity.x += player->GetVelocity().x;
        else if (const auto moving = Owner()->GetComponent<IMovingShooter>())
            bullet.velocity.x += moving->GetVelocity().x;
    }
    bullet.object->SetPosition(muzzle.Position());
    // The extra turn affects only the object; the velocity has been settled above.
    bullet.object->SetRotation(aim * engine::FromEuler({0, 0, 270}));
    // Activated last, so the bullet never appears where its previous flight ended.
    bullet.object->SetActive(true);

    _fireTime = Time::Precise() + std::abs(_pattern->bulletBetweenDelay);
    // The timer keeps running, so the delay also holds between single shots.
    if (_onceFire) Ceasefire();
}

void LinearShotBehaviour::OnDestroyed() {
    // Bullets live under the shared container, so they would not go along with this object.
    for (const BulletData& bullet : _bullets)
        if (bullet.object) bullet.object->Destroy();
}

} // namespace Script
