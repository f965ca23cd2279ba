/*
 * Holds a rock kinematic until Move is called, then either frees its body to physics or slides it
 * with Travel. Solid and trigger contacts both end in Process, which lets moveable platforms
 * through, hurts the player on the chosen sides, breaks crates and lets other obstacles stop the
 * rock. A saved start point doubles as the sign that the rock has been set going; disabling puts
 * the rock back there and clears it. The settings must be present before Move is called.
 */
#include "physics/items/PhysicsItemGiantRock.h"

#include "core/objects/CoreObject.h"
#include "physics/PhysicsNames.h"
#include "physics/items/ItemMotion.h"
#include "physics/items/PhysicsItemDestructibleWoodenbox.h"
#include "physics/items/PhysicsItemPlatform.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {

using engine::Collider, engine::Layers;

constexpr float kMass = 1000;
constexpr float kSeatGap = 0.05f;
constexpr auto kEverySide = static_cast<PhysicsDamageSide>(-1);

// Cuts the surroundings into four wedges along the diagonals: (2, 1) is Right and (1, -2) is Down.
// The comparisons are strict, so an exact diagonal such as (1, 1), or a zero offset, falls through
// to Left.
PhysicsDamageSide SideOf(Vec2 offset) {
    if (offset.x > std::abs(offset.y)) return PhysicsDamageSide::Right;
    if (offset.y > std::abs(offset.x)) return PhysicsDamageSide::Up;
    return -offset.y > std::abs(offset.x) ? PhysicsDamageSide::Down : PhysicsDamageSide::Left;
}

} // namespace

void PhysicsItemGiantRock::OnAttached() {
    for (Ref<engine::BoxCollider>& box : _boxColliders) box = AddBox(PhysicsLayer::Ground);
    _boxColliders[1]->SetTrigger(true);
    _body = Owner()->AddComponent<engine::Body>();
    _body->SetKinematic(true);
    _body->SetLocks(engine::Body::kLockX);
    _body->mass = kMass;
}

void PhysicsItemGiantRock::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    // Settings placed in the public field beforehand take precedence over the object's own.
    if (!physicsGiantRockSettings)
        physicsGiantRockSettings = coreObject->GetConfigData<PhysicsGiantRockSettings>();
    const PhysicsGiantRockSettings& settings = *physicsGiantRockSettings;
    _body->drag = settings.drag;
    CreateTriggerObject(settings.center, settings.size, false)->MeetOnlyThePlayer()->onTriggerEnter +=
        {this, [this](Collider& other) {
             if (IsPlayer(other) && !std::exchange(_isActive, true)) onActivate();
         }};
    if (settings.physicsDamageSide == kEverySide)
        Owner()->SetLayer(Layers::Named(PhysicsLayer::IgnoreCapsuleCast));
}

void PhysicsItemGiantRock::ResizeCollider(Vec3 size, Vec3 center) {
    for (const Ref<engine::BoxCollider>& box : _boxColliders) {
        box->SetSize(size);
        box->SetCenter(center);
    }
}

void PhysicsItemGiantRock::OnEnabled() {
    Rearm(true);
    ShowTriggerObject(Owner()->Position(), Owner()->Rotation());
}

void PhysicsItemGiantRock::OnDisabled() {
    Rearm(false);
    // Emptying the start point as it is read means that a rock that never moved is not
    // repositioned, and that the next Move records a new place.
    if (const std::optional<Vec3> start = std::exchange(_startPoint, std::nullopt))
        Owner()->SetPosition(*start);
    HideTriggerObject();
}

void PhysicsItemGiantRock::Rearm(bool present) {
    _isActive = false;
    StopMove();
    for (const Ref<engine::BoxCollider>& box : _boxColliders) SetEnabledIfAlive(box, present);
    if (_body) _body->SetKinematic(true);
}

void PhysicsItemGiantRock::Move() {
    const PhysicsGiantRockSettings& settings = *physicsGiantRockSettings;
    // Recorded on the first Move only, so stopping and moving again keeps the place to which
    // disabling returns the rock.
    if (!_startPoint) _startPoint = Owner()->Position();
    if (settings.usePhysics)
        _body->SetKinematic(false);
    else if (!_movement.IsRunning())
        _movement = StartTask(
            Travel(Owner(), *_startPoint, settings.moveDirection * settings.moveSpeed, settings.moveDist));
}

void PhysicsItemGiantRock::Pause() { _body->Sleep(); }

void PhysicsItemGiantRock::Resume() { _body->Wake(); }

void PhysicsItemGiantRock::OnCollisionEnter(const engine::Collision& collision) {
    Process(*collision.collider);
}

void PhysicsItemGiantRock::Process(Collider& other) {
    const SceneObject& object = *other.Owner();
    if (const auto platform = object.GetComponent<PhysicsItemPlatform>();
        platform && platform->IsMoveable()) {
        // The solid box and the trigger can each meet the platform, so both have to ignore it.
        for (const Ref<engine::BoxCollider>& box : _boxColliders)
            engine::Physics::IgnoreCollision(other, *box);
        return;
    }
    if (IsPlayer(other)) return HandlePlayer(other);
    // What a waiting rock happens to touch has not been hit by it.
    if (!_startPoint || object.Layer() == Layers::Named(PhysicsLayer::Bullet) ||
        object.Tag() == PhysicsTag::GiantRockIgnorer || IsSensor(other))
        return;
    if (const auto crate = object.GetComponent<PhysicsItemDestructibleWoodenbox>()) return crate->Destruct();

    const bool falls = physicsGiantRockSettings->usePhysics;
    // Under physics, only something whose top is no higher than the rock's position can stop it:
    // for a rock at height 5, a collider that reaches 6 is ignored and one that reaches 4 counts.
    // A kinematic body, such as a seated rock, is not falling.
    if (falls && (_body->IsKinematic() || other.WorldBounds().Max().y > Owner()->Position().y)) return;
    StopMove();
    // A rock that lands on another giant rock is not seated, so its body stays under physics.
    if (falls && !object.GetComponent<PhysicsItemGiantRock>()) SeatOn(other);
    onCollided();
}

void PhysicsItemGiantRock::SeatOn(const Collider& other) {
    const Bounds rock = _boxColliders[0]->WorldBounds(), seat = other.WorldBounds();
    // A graze at the edge is no seat: with both half widths at 1 the limit is 1.95, so centres
    // 1.97 apart leave the body free.
    if (std::abs(seat.center.x - rock.center.x) >= seat.extents.x + rock.extents.x - kSeatGap) return;
    _body->SetKinematic(true);
    // Puts the rock's bottom kSeatGap above the seat: a seat top at 2 and a rock bottom at 1.9
    // give a lift of 0.15.
    Owner()->SetPosition(Owner()->Position() + kUp * (seat.Max().y + kSeatGap - rock.Min().y));
}

void PhysicsItemGiantRock::HandlePlayer(const Collider& player) {
    // The player's position is taken in the rock's own space, so the dangerous sides turn with the
    // rock.
    if (!HasSide(physicsGiantRockSettings->physicsDamageSide,
                 SideOf(Owner()->InverseTransformPoint(player.Owner()->Position()))))
        return;
    PlayerController::Instance()->TakeDamage(Owner());
    // This ends a Travel slide only; a rock under physics keeps falling after it has hurt the
    // player.
    StopMove();
    onCollided();
}

} // namespace Script
