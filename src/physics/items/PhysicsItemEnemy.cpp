/*
 * An enemy that hurts the player on contact, unless the player comes down on it from above. Both a
 * stamp and a hit go through Die, which turns the box off and stops the clip; a hit also starts
 * Tumble, which spins the body out of view. The clip starts with play or when the trigger is
 * entered, depending on the settings. Reset undoes a death by stopping the tumble and restoring
 * the position, if an origin is known.
 */
#include "physics/items/PhysicsItemEnemy.h"

#include "core/objects/CoreObject.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

using engine::Random;

void PhysicsItemEnemy::OnAttached() {
    boxCollider = AddBox(PhysicsLayer::IgnoreCapsuleCast);
    isDamageable = true;
}

void PhysicsItemEnemy::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    _settings = coreObject->GetConfigData<PhysicsEnemySettings>();
    teamId = _settings->teamId;
    _renderer = Owner()->GetComponentInChildren<engine::Renderer>();
    _physicsRotate = coreObject->GetContent()->GetOrAddComponent<PhysicsRotateSelf>();
    _physicsRotate->direction = RotateDirection::Right;
    _physicsRotate->SetEnabled(false);

    SetAnimationClip(_settings->animationClip);
    // The check for an existing trigger keeps a second Init from subscribing twice.
    if (_motion.HasClip() && _settings->useAnimationTrigger && !_triggerObject)
        CreateTriggerObject(_settings->animTriggerCenter, _settings->animTriggerSize, true)->onTriggerEnter +=
            {this, [this] {
                 // A dead enemy has its box off, so the trigger does not set it moving again.
                 if (boxCollider->IsEnabled()) PlayAnimation();
             }};
}

void PhysicsItemEnemy::HandleOnEnterPlayState() {
    // Runs first because it notes the start position, or rewinds a clip still playing, before the
    // clip starts.
    PhysicsAnimatableItem::HandleOnEnterPlayState();
    if (!_settings->useAnimationTrigger) PlayAnimation();
}

void PhysicsItemEnemy::OnEnabled() { boxCollider->SetEnabled(true); }

void PhysicsItemEnemy::Reset(bool solid) {
    // Stopped before the position is restored, or the tumble would carry the enemy off again on
    // the next frame.
    _tumble.Stop();
    SetEnabledIfAlive(boxCollider, solid);
    SetEnabledIfAlive(_physicsRotate, false);
    if (!_originPosition) return;
    Owner()->SetPosition(*_originPosition);
    if (_physicsRotate) _physicsRotate->SetAngle(0);
}

void PhysicsItemEnemy::OnCollisionEnter(const engine::Collision& collision) {
    // Ignores contacts reported after the box has been turned off, so a dead enemy neither hurts
    // nor is stamped again.
    if (!boxCollider->IsEnabled() || !IsPlayerBody(*collision.collider)) return;
    PlayerController& player = *PlayerController::Instance();
    // A stamp needs the player above the diagonal and out of shooter mode; every other contact
    // with its body hurts it.
    if (!player.IsShooterMode() && Elevation(*player.Owner(), *Owner()) > kDiagonal)
        BeStamped();
    else
        player.TakeDamage(Owner());
}

void PhysicsItemEnemy::BeStamped() {
    PlayerController& player = *PlayerController::Instance();
    player.EndSlide();
    if (!player.IsFreeMode()) {
        player.Jump(_settings->bounceDist);
    } else {
        player.FreeModeBounce(_settings->bounceDist);
        if (_settings->enableDoubleJump) {
            player.HandleOnFreeModeJump(_settings->maxJumpUpToHeight, _settings->maxJumpUpToSpan);
            player.DisallowFreeModeJumpInSeconds(_settings->maxAllowDoubleJumpSpan);
        }
    }
    player.InvokeOnStartJumping();
    player.ResetAttackingStayOnAirState();
    Die();
    onStampToDeath();
}

void PhysicsItemEnemy::TakeDamage(float /*power*/) {
    constexpr Vec3 kInFrontOfTheLevel{0, 0, -5};
    // Stops the clip before the body is moved, so the two do not compete for its position.
    Die();
    onMeleeToDeath();
    Owner()->SetPosition(Owner()->Position() + kInFrontOfTheLevel);
    _tumble.Stop();
    _tumble = StartTask(Tumble());
}

void PhysicsItemEnemy::Die() {
    boxCollider->SetEnabled(false);
    StopAnimation();
}

Task PhysicsItemEnemy::Tumble() {
    constexpr Vec3 kParkingPlace{-10000, 0, 0};
    co_await engine::Seconds(_settings->startDelay);
    _physicsRotate->speed = Random::Range(_settings->minRotationSpeed, _settings->maxRotationSpeed);
    _physicsRotate->SetEnabled(true);

    const Ref<PlayerController> player = PlayerController::Instance();
    const float speed = Random::Range(_settings->minMovementSpeed, _settings->maxMovementSpeed);
    // Flies the way the player is heading in free mode, and otherwise towards positive x. The
    // vector is not normalised: at (1, 1) the body covers about 1.41 times the drawn speed.
    const Vec3 direction{player && player->IsFreeMode() ? player->GetFreeModePlayerDirection() : 1,
                         Random::Range(-1.0f, 1.0f), 0};
    // Moves at least once before visibility is checked. Without a renderer the flight goes on
    // until the task is stopped.
    do {
        Owner()->SetPosition(Owner()->Position() + direction * speed * engine::Time::Delta());
        co_await engine::NextFrame();
    } while (!_renderer || _renderer->IsVisible());
    Owner()->SetPosition(kParkingPlace);
}

} // namespace Script
