/*
 * Answers questions about colliders by tag, shape and component, and does two small sums for
 * physics. IsPlayerBody and IsPlayerCore both narrow IsPlayer by the collider's shape.
 */
#include "physics/PhysicsNames.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "objects/model/ContactComponents.h"
#include "physics/player/PlayerController.h"

namespace Script {

bool IsPlayer(const engine::Collider& collider) { return collider.Owner()->Tag() == PhysicsTag::Player; }

bool IsPlayerBody(const engine::Collider& collider) {
    // The mode is looked up only once a player's box is found, so other colliders never need the
    // controller.
    return IsPlayer(collider) && !(dynamic_cast<const engine::BoxCollider*>(&collider) &&
                                   PlayerController::Instance()->IsFreeMode());
}

bool IsPlayerCore(const engine::Collider& collider) {
    return IsPlayer(collider) && dynamic_cast<const engine::CapsuleCollider*>(&collider);
}

bool IsSensor(const engine::Collider& collider) {
    return collider.Owner()->GetComponent<PhysicsTriggerHandler>() ||
           collider.Owner()->GetComponent<PlayerEnterComponent>();
}

void MakeTriggerForTheRunner(engine::Collider& collider, bool shotAt) {
    collider.SetTrigger(true);
    collider.SetMeets(shotAt ? engine::Layers::Mask({PhysicsLayer::Player, PhysicsLayer::Bullet})
                             : engine::Layers::Mask({PhysicsLayer::Player}));
}

// An offset of (3, 4, 0) gives 4 / 5 = 0.8.
float Elevation(const SceneObject& object, const SceneObject& from) {
    return engine::Normalized(object.Position() - from.Position()).y;
}

float SpeedToRise(float height) {
    // From v * v = 2 * g * h: gravity -10 and height 5 give 10. The clamp turns a negative height
    // under downward gravity into 0, not NaN.
    return std::sqrt(std::max(0.0f, -2 * engine::Physics::Gravity().y * height));
}

} // namespace Script
