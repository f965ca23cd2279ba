/*
 * Runs a boss from its script: FollowPath moves the model leg by leg in fixed steps, and event
 * points on the way switch its animation. Frame events raised by that animation call Fire and
 * Ceasefire, which work the gun of the current setting item. The model moves in its parent's space
 * while FollowCamera moves the parent, so the path can stay fixed to the screen. Hits count `_hp`
 * down until Die ends the tasks and raises `onDeath`. SetData must come before Activate, which
 * reads the script, and Reset puts everything back for another run.
 */
#include "physics/items/PhysicsItemAnimatorNPC.h"

#include "audio/AudioManager.h"
#include "core/widgets/AnimationFrameEvent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "objects/logic/boss/AnimatorData.h"
#include "physics/PhysicsNames.h"
#include "physics/bullets/PhysicsBulletSystem.h"
#include "physics/player/PlayerController.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/PhysicConfigData.h"

namespace Script {

namespace {

using engine::Among, engine::Time;

constexpr auto kEmission = "_EmissionIntensity";

/// At an even pace along straight lines between the nodes.
Vec3 Along(const List<Vec3>& nodes, float share) {
    // The distance still to walk. With nodes at x = 0, 4 and 10 and a share of 0.5 it starts at 5;
    // the first segment takes 4, and the remaining 1 of 6 gives x = 5.
    float left = 0;
    for (int i = 1; i < nodes.Count(); ++i) left += glm::distance(nodes[i - 1], nodes[i]) * share;
    for (int i = 1; i < nodes.Count(); ++i) {
        const float length = glm::distance(nodes[i - 1], nodes[i]);
        // The strict comparison passes over segments of zero length, so the division never has a
        // zero below it.
        if (left < length) return engine::Lerp(nodes[i - 1], nodes[i], left / length);
        left -= length;
    }
    // Reached at a share of 1, when no distance is left inside a segment, or through rounding.
    return nodes.back();
}

} // namespace

void PhysicsItemAnimatorNPC::OnAttached() {
    isAttackable = isDamageable = true;
    _animator = Owner()->GetComponentInChildren<engine::Animator>(Among::All);
    if (_animator) _animator->clock = engine::AnimationClock::Step;
    _animationFrameEvent = Owner()->GetComponentInChildren<AnimationFrameEvent>(Among::All);
    if (_animationFrameEvent) {
        _animationFrameEvent->fireEvent += {this, &PhysicsItemAnimatorNPC::Fire};
        _animationFrameEvent->stopEvent += {this, &PhysicsItemAnimatorNPC::Ceasefire};
    }
    _collider = Owner()->GetComponentInChildren<engine::Collider>(Among::All);
    _collider->Owner()->SetLayer(engine::Layers::Named(PhysicsLayer::Boss));
    MakeTriggerForTheRunner(*_collider, true);
    Owner()->GetOrAddComponent<engine::Body>()->SetKinematic(true);
}

void PhysicsItemAnimatorNPC::SetData(Ptr<AnimatorData> data) {
    _animatorData = std::move(data);
    _hp = _animatorData->hp;
    teamId = -1;
    // With source 0 no settings are loaded and the team stays -1. While `_settings` is null,
    // ItemNamed finds nothing, so event points change no animation.
    if (_animatorData->srcId == 0) return;
    const auto table =
        DataConfigManager::GetInstance()->GetConfigData<PhysicConfigData>(ConfigDataName::PhysicConfigData);
    _settings = table->GetConfigData(_animatorData->srcId).As<PhysicsBossSettings>();
    if (!_settings) engine::Fail("PhysicsBossSettings is null (srcId: {})", _animatorData->srcId);
    teamId = _settings->TeamId;
}

void PhysicsItemAnimatorNPC::Activate() {
    _isActive = true;
    // Has an effect only once `_isActive` is set, hence the order.
    FollowCamera();
    _collider->SetEnabled(!isPreview);
    _pathTask.Stop();
    // A leg needs two points. With fewer, no task starts and none of the path events is raised.
    if (_animatorData->animationPathPoints.Count() >= 2) _pathTask = StartTask(FollowPath());
    // Seeds the difference taken in OnStep, so that the first velocity is not measured from a
    // position left by an earlier run.
    _prevPosition = Owner()->LocalPosition();
}

void PhysicsItemAnimatorNPC::FollowCamera() {
    if (_isActive && !isPreview && !_animatorData->useWorldSpace)
        Owner()->Parent()->SetPosition({Vec2(engine::Camera::Main()->Owner()->Position()), 0});
}

void PhysicsItemAnimatorNPC::OnStep() {
    if (!_isActive) return;
    FollowCamera();
    // Local positions leave the camera's movement out. A move of 0.1 in a step of 0.02 seconds
    // gives 5 units a second.
    _velocity = (Owner()->LocalPosition() - _prevPosition) / Time::FixedDelta();
    _prevPosition = Owner()->LocalPosition();
}

Task PhysicsItemAnimatorNPC::FollowPath() {
    // Holds the script for the life of the task, even if SetData replaces the member meanwhile.
    const Ptr<AnimatorData> script = _animatorData;
    // The editor changes the list between legs.
    const auto& points = script->animationPathPoints;
    // The count is checked again at the end of each round because with fewer than two points the
    // body never waits, and a looping script would spin forever.
    do {
        // Both restart with each round, so a looping path plays its events again.
        float time = 0;
        int nextEvent = 0;
        for (int leg = 1; leg < points.Count(); ++leg) {
            // Owning pointers keep both ends of the leg alive across the waits, even if they are
            // taken out of the list.
            const Ptr<AnimationPathPoint> start = points[leg - 1], end = points[leg];
            const AnimationPathPoint &from = *start, &to = *end;
            PlaceOnLeg(from, to, 0);
            float elapsed = 0;
            do {
                co_await engine::NextStep();
                elapsed += Time::FixedDelta();
                // With a duration of 0.05 and steps of 0.02 the shares are 0.4, 0.8 and 1. A
                // duration of zero goes straight to 1 without dividing, yet still takes one step.
                // Time left over is not carried into the next leg.
                PlaceOnLeg(from, to, elapsed < from.duration ? elapsed / from.duration : 1);
                // Only the next event is looked at, so the list must be in order of time, and two
                // events due together run on successive steps. An event of another type is used up
                // without effect. The time is compared before it advances, so an event at 0 runs
                // on the first step.
                if (script->eventPoints.HasIndex(nextEvent) && time >= script->eventPoints[nextEvent]->time)
                    if (const AnimationEventPoint& event = *script->eventPoints[nextEvent++];
                        event.actionType == AnimationPanelActionType::Animation)
                        PlayAnimation(event.actionData);
                time += Time::FixedDelta();
                onUpdate(time);
            } while (elapsed < from.duration);
            onTweenComplete();
        }
        onPathComplete();
    } while (script->loop && points.Count() >= 2);
    onFinish();
}

void PhysicsItemAnimatorNPC::PlaceOnLeg(const AnimationPathPoint& from, const AnimationPathPoint& to,
                                        float share) {
    // More than two nodes make a polyline; otherwise the leg is a straight line between the two
    // points, at z = 0.
    const Vec3 position = from.path.Count() > 2
                              ? Along(from.path, share)
                              : Vec3(engine::Lerp(from.localPosition, to.localPosition, share), 0);
    // A leg keeps the mirroring of its start, so that the model never passes through zero width.
    const Vec3 scale = engine::Lerp(from.scale, to.scale, share) * Vec3(from.scaleX, from.scaleY, 1);
    Owner()->SetLocalPose(position, engine::FromEuler({0, 0, -engine::Lerp(from.angle, to.angle, share)}),
                          scale);
}

Ptr<BossSettingItem> PhysicsItemAnimatorNPC::ItemNamed(const std::string& name) const {
    return _settings ? _settings->bossSettingItems.Find([&](const auto& item) { return item->name == name; })
                     : nullptr;
}

// An unknown state name changes nothing: the current clip and gun carry on.
void PhysicsItemAnimatorNPC::PlayAnimation(const AnimationActionData& action) {
    const Ptr<BossSettingItem> item = ItemNamed(action.stateName);
    if (!item || !_animator) return;
    _currentItem = item;
    // A return to "default" still pending from the last action would cut the new clip short.
    _animatorTask.Stop();
    if (_animationFrameEvent) _animationFrameEvent->ResetMaterial();
    // The old clip may have been interrupted before its own stop event; the new one has to start
    // its fire itself.
    Ceasefire();
    _animator->Play(item->animationClip);
    if (!action.isLoop) _animatorTask = StartTask(ReturnToDefaultAfter(action.playCount));
}

// Progress is compared with the number of plays, so a count of 2 waits until it reaches 2.
Task PhysicsItemAnimatorNPC::ReturnToDefaultAfter(int plays) {
    while (_animator->Progress() < static_cast<float>(plays)) co_await engine::NextFrame();
    Ceasefire();
    _animator->CrossFade("default", 0.25f);
}

void PhysicsItemAnimatorNPC::Fire() {
    if (!_isActive || !_currentItem) return;
    if (!_currentItem->gunSetting) engine::Fail("Gun setting file is unassigned: {}", _settings->AssetName());
    // The gun is kept from one clip to the next while the setting is the same, and rebuilt only
    // for a different one.
    if (_physicsBulletSystem && _physicsBulletSystem->GunSettings() != _currentItem->gunSetting) DropGun();
    if (!_physicsBulletSystem) {
        _physicsBulletSystem = Owner()->AddComponent<PhysicsBulletSystem>();
        _physicsBulletSystem->Init(_currentItem->gunSetting, teamId, Owner()->FindDeep("shooter"),
                                   _customBulletTemplate);
    }
    _physicsBulletSystem->Fire();
}

void PhysicsItemAnimatorNPC::Ceasefire() {
    if (_physicsBulletSystem) _physicsBulletSystem->Ceasefire();
}

void PhysicsItemAnimatorNPC::DropGun() {
    Ceasefire();
    // The member is cleared before the gun is destroyed, so later calls to Fire and Ceasefire find
    // no gun.
    if (const auto gun = std::exchange(_physicsBulletSystem, nullptr)) gun->Destroy();
}

void PhysicsItemAnimatorNPC::TakeDamage(float /*power*/) {
    if (!_isActive || !_collider->IsEnabled()) return;
    // A flash that is still running is not started again, since it would record the flash value as
    // the original emission.
    if (_animatorData->enableHitEffect && !_blinkTask.IsRunning()) _blinkTask = StartTask(Flash());
    // Each hit costs one point whatever its power. Die turns the collider off, so further hits are
    // turned away above.
    if (--_hp <= 0) Die();
}

Task PhysicsItemAnimatorNPC::Flash() {
    for (const auto& renderer : Owner()->GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->SharedMaterial()->HasProperty(kEmission)) continue;
        const Ptr<engine::Material> material = renderer->OwnMaterial();
        _emissions.emplace_back(material, material->GetFloat(kEmission));
        material->SetFloat(kEmission, 0.333f);
    }
    co_await engine::Seconds(0.1f);
    EndFlash();
}

void PhysicsItemAnimatorNPC::EndFlash() {
    // The list is emptied as it is read, so the call from Reset and the one at the end of Flash
    // can both happen, in either order.
    for (const auto& [material, emission] : std::exchange(_emissions, {}))
        material->SetFloat(kEmission, emission);
}

void PhysicsItemAnimatorNPC::Die() {
    // Must come before "die" is played, or a pending return to "default" would replace it.
    StopTween();
    if (_animator) _animator->Play("die");
    _collider->SetEnabled(false);
    DropGun();

    const Ref<SceneObject> effect = Owner()->FindDeep("died_effect");
    if (!effect) return;
    for (const auto& renderer : effect->GetComponentsInChildren<engine::Renderer>())
        renderer->SetEnabled(true);
    if (const auto sound = effect->GetComponent<engine::AudioSource>())
        AudioManager::GetInstance()->PlaySound(sound->clip);
    const auto particles = effect->GetComponent<engine::ParticleSystem>();
    particles->Restart();
    particles->delay > 0 ? CallLater({this, [this] { onDeath(); }}, particles->delay) : onDeath();
}

void PhysicsItemAnimatorNPC::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive || _hp <= 0 || !IsPlayer(other)) return;
    PlayerController::Instance()->TakeDamage(nullptr);
    // Touching the player halts the boss where it is, and its clip no longer returns to "default"
    // by itself.
    StopTween();
}

void PhysicsItemAnimatorNPC::StopTween() {
    _pathTask.Stop();
    _animatorTask.Stop();
}

void PhysicsItemAnimatorNPC::Reset() {
    // Drops an `onDeath` that still waits for the particle delay, which would otherwise arrive
    // after the boss has been put back.
    CancelAllCalls();
    StopTween();
    EndFlash();
    if (_animationFrameEvent) _animationFrameEvent->ResetMaterial();
    if (_animator) _animator->Play("default");
    // Ends the camera following, which would otherwise overwrite the parent's start position on
    // the next step or late frame.
    _isActive = false;
    _collider->SetEnabled(true);
    Owner()->SetLocalPose({}, {1, 0, 0, 0}, Vec3(1));
    Owner()->Parent()->SetPosition(_startPosition);
    if (_animatorData) _hp = _animatorData->hp;
    Ceasefire();
}

} // namespace Script
