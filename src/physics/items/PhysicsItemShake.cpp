/*
 * Shakes the camera as the runner reaches an object, by one of two routes. SetSettings either
 * prepares a trigger box, whose entry leads to Shake, or starts a wait on the runner's x, which
 * leads through Reached to the same Shake. Shake then disables the component, so OnEnabled has to
 * rearm it before it can react again.
 */
#include "physics/items/PhysicsItemShake.h"

#include "engine/render/MeshRenderer.h"
#include "physics/EffectManager.h"
#include "physics/PhysicsNames.h"
#include "physics/RunnerPasses.h"
#include "physics/player/PlayerController.h"

namespace Script {
namespace {

std::optional<float> RunnerX() {
    const Ref<PlayerController> player = PlayerController::Instance();
    return player ? std::optional(player->Position().x) : std::nullopt;
}

/// The runner's place mirrored, so that passing it to the right is coming back to the left.
std::optional<float> RunnerXMirrored() {
    const std::optional<float> x = RunnerX();
    return x ? std::optional(-*x) : std::nullopt;
}

// Left incomplete on purpose: it is only a template argument that tells the mirrored waits from
// the others.
struct FromTheRight;

RunnerPasses& FromTheLeftWaiting() {
    return RunnerPasses::Of<PhysicsItemShake>(RunnerPasses::Checked::EachFrame, &RunnerX);
}
RunnerPasses& FromTheRightWaiting() {
    return RunnerPasses::Of<FromTheRight>(RunnerPasses::Checked::EachFrame, &RunnerXMirrored);
}

} // namespace

void PhysicsItemShake::SetSettings(Ptr<PhysicsShakeSettings> settings) {
    _settings = std::move(settings);
    // Without a renderer below the owner, the half width keeps its default of 0.5.
    if (const auto body = Owner()->GetComponentInChildren<engine::MeshRenderer>())
        _halfWidth = body->WorldBounds().extents.x;
    if (!_settings->enableTriggerArea) return WaitForTheRunner();

    _triggerComp = Owner()->GetComponent<engine::BoxCollider>();
    if (!_triggerComp) {
        _triggerComp = Owner()->AddComponent<engine::BoxCollider>();
        // Only z is made relative to the owner: a centre z of 0 with the owner at z 3 gives the
        // box -3, while x and y pass unchanged.
        _triggerComp->SetCenter(_settings->center - Vec3(0, 0, Owner()->Position().z));
        _triggerComp->SetSize(_settings->size);
    }
    MakeTriggerForTheRunner(*_triggerComp);
    _triggerComp->SetEnabled(true);
}

void PhysicsItemShake::OnEnabled() {
    SetEnabledIfAlive(_triggerComp, true);
    WaitForTheRunner();
}

void PhysicsItemShake::OnDisabled() {
    // Which side it waits on is not recorded, so both lists are told to drop it.
    FromTheLeftWaiting().Forget(this);
    FromTheRightWaiting().Forget(this);
}

// Picks the near edge of the band. For an object at x 10 with half width 0.5, a runner at 7 is
// awaited at 9.5; one at 13 is awaited at -10.5 in mirrored terms, which is x 10.5.
void PhysicsItemShake::WaitForTheRunner() {
    const std::optional<float> runnerX = RunnerX();
    if (_triggerComp || !_settings || !IsActiveAndEnabled()) return;
    const float x = Owner()->Position().x;
    const auto reached = [self = Ref<PhysicsItemShake>(this)](float) {
        if (self) self->Reached();
    };
    // It shakes with the runner in its band, from whichever side it comes: from the start, before there is
    // one.
    if (!runnerX || *runnerX < x)
        FromTheLeftWaiting().Wait(this, x - _halfWidth, reached);
    else
        FromTheRightWaiting().Wait(this, -(x + _halfWidth), reached);
}

// Looks again at where the runner stands, since one frame can carry it across the whole band.
// Going from 9 to 10.6 past the object above does not shake; the wait starts anew from the right.
void PhysicsItemShake::Reached() {
    const std::optional<float> runnerX = RunnerX();
    if (runnerX && std::abs(*runnerX - Owner()->Position().x) < _halfWidth)
        Shake();
    else
        WaitForTheRunner();
}

void PhysicsItemShake::OnTriggerEnter(engine::Collider& other) {
    if (IsEnabled() && IsPlayer(other)) Shake();
}

void PhysicsItemShake::Shake() {
    EffectManager::StopShake();
    EffectManager::Shake(_settings->shakePower, _settings->shakeSpan, _settings->shakeTimes);
    // Comes before onShake, so that a handler which enables the component again is not undone
    // here.
    SetEnabled(false);
    SetEnabledIfAlive(_triggerComp, false);
    onShake();
}

} // namespace Script
