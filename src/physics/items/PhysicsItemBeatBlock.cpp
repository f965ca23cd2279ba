/*
 * Turns the scrolling of the view into a beat. OnFrame waits until the target comes within range
 * of a line set off from the left edge of the view, then shows the ring and lets CloseRing shrink
 * it with the distance left. Meanwhile the trigger volume tells whether the player is inside, and
 * only then does Grade listen for jumps. Init has to come before SetTarget, which moves the volume
 * made there, and the target must be set before the game starts, since OnFrame then measures to
 * it.
 */
#include "physics/items/PhysicsItemBeatBlock.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/CoreObject.h"
#include "engine/render/Renderer.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {

float LeftViewLine() { return GameApplication::Current().AppCamera()->GetLeftViewLine(); }

} // namespace

void PhysicsItemBeatBlock::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    _settings = coreObject->GetConfigData<PhysicsBeatBlockSettings>();
    const Ref<PhysicsTriggerHandler> volume =
        CreateTriggerObject(_settings->center, _settings->size, false)->MeetOnlyThePlayer();
    volume->onTriggerEnter += {this, [this](engine::Collider& other) {
                                   if (!IsPlayerCore(other)) return;
                                   _isPlayerStay = true;
                                   // A disabled block only notes that the player is inside;
                                   // OnEnabled starts the listening.
                                   HearJumps(IsActiveAndEnabled());
                               }};
    volume->onTriggerExit += {this, [this](engine::Collider& other) {
                                  if (!IsPlayerCore(other)) return;
                                  _isPlayerStay = false;
                                  HearJumps(false);
                              }};
    _ring = Owner()->FindDeep("effect_trigger");
    _perfectEffect = Owner()->FindDeep("perfect_trigger");
    _goodEffect = Owner()->FindDeep("good_trigger");
    _notBadEffect = Owner()->FindDeep("notbad_trigger");
}

void PhysicsItemBeatBlock::SetTarget(Ref<SceneObject> target) {
    _target = target;
    _triggerObject->SetPosition(target->Position());
    _triggerObject->SetRotation(target->Rotation());
}

void PhysicsItemBeatBlock::OnEnabled() {
    HearJumps(_isPlayerStay);
    if (_target) ShowTriggerObject(_target->Position(), _target->Rotation());
}

void PhysicsItemBeatBlock::OnDisabled() {
    HearJumps(false);
    HideTriggerObject();
    StopAllTasks();
    for (const Ref<SceneObject>& effect : {_ring, _perfectEffect, _goodEffect, _notBadEffect})
        if (effect) effect->SetActive(false);
    // Lets the next enabling grade one jump again. The ring hidden above likewise lets OnFrame
    // begin a new countdown.
    _shouldCheckJump = true;
    _isPlayerStay = false;
}

// Only the blocks that the player is in hear its jumps, so that a jump, and a block's coming and going, cost
// the same however many a level holds.
void PhysicsItemBeatBlock::HearJumps(bool hear) {
    // A repeated call with the same value ends here, so Grade is not subscribed twice.
    if (std::exchange(_hearsJumps, hear) == hear) return;
    const auto player = PlayerController::Instance();
    if (!player) return;
    if (hear)
        player->onJump += {this, &PhysicsItemBeatBlock::Grade};
    else
        player->onJump -= {this, &PhysicsItemBeatBlock::Grade};
}

float PhysicsItemBeatBlock::DistanceToGo() const {
    // With the target at x = 12, the view's edge at 2 and an offset of 3, there are 7 units to go.
    return _target->Position().x - LeftViewLine() - _settings->offset;
}

void PhysicsItemBeatBlock::OnFrame() {
    const Ref<PlayerController> player = PlayerController::Instance();
    // The ring stays active after it has closed, so the countdown starts, and `onActivate` is
    // raised, once per enabling.
    if (!player || !player->IsGameStarted() || _ring->IsActiveSelf() ||
        DistanceToGo() >= _settings->withinDistance)
        return;
    _ring->SetActive(true);
    StartTask(CloseRing());
    onActivate();
}

Task PhysicsItemBeatBlock::CloseRing() {
    const Ptr<engine::Material> material = _ring->GetComponent<engine::Renderer>()->OwnMaterial();
    for (;;) {
        // With a range of 8 and 2 units to go the share is 0.25. Radii from 0.5 to 2.5 then give a
        // diameter of 2, and the ring is 0.75 opaque.
        const float share = engine::Clamp01(DistanceToGo() / _settings->withinDistance);
        const float diameter = 2 * engine::Lerp(_settings->minRadius, _settings->maxRadius, share);
        _ring->SetLocalScale({diameter, diameter, 1});
        material->SetColor("_TintColor", Color::White().WithAlpha(1 - share));
        // The clamp gives exactly 0 once the target reaches the line, so the equality holds; the
        // smallest, fully opaque ring has been set by then.
        if (share == 0) co_return;
        co_await engine::NextFrame();
    }
}

void PhysicsItemBeatBlock::Grade() {
    if (!_isPlayerStay || !std::exchange(_shouldCheckJump, false)) return;
    const Vec3 player = PlayerController::Instance()->Position();
    // The player's x is replaced by the check line, while its height still counts. With the line
    // at x = 5, a target at (5.3, 1, 0) and the player at y = 1.4, z = 0, the miss is 0.5.
    const float miss = glm::distance(_target->Position(),
                                     {LeftViewLine() + _settings->checkPointOffset, player.y, player.z});
    const bool good = miss > _settings->perfectValue && miss < _settings->goodValue;
    (miss < _settings->perfectValue ? _perfectEffect : good ? _goodEffect : _notBadEffect)->SetActive(true);
}

} // namespace Script
