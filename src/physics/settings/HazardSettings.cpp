/*
 * Registers the tunable values of stones, boxes, damagers, enemies, flamethrowers and giant rocks
 * by name. The kinds that take a side and may carry a gun build on PhysicsSettingsBase and name it
 * through Base; the others derive straight from Asset and list only their own fields.
 */
#include "physics/settings/HazardSettings.h"

#include "engine/anim/AnimationClip.h"

namespace Script {

// Base names the parent, whose own Describe lists gunSettings and teamId, so those two are not
// repeated here. A new field of the parent belongs in the parent's Describe.
void PhysicsBreakableStoneSettings::Describe(engine::Type<PhysicsBreakableStoneSettings>& type) {
    type.Base<PhysicsSettingsBase>()
        .Field("slowdownRate", &PhysicsBreakableStoneSettings::slowdownRate)
        .Field("blockSpan", &PhysicsBreakableStoneSettings::blockSpan);
}

void PhysicsDestructibleWoodenboxSettings::Describe(
    engine::Type<PhysicsDestructibleWoodenboxSettings>& type) {
    type.Base<PhysicsSettingsBase>()
        .Field("animationClip", &PhysicsDestructibleWoodenboxSettings::animationClip)
        .Field("span", &PhysicsDestructibleWoodenboxSettings::span);
}

void PhysicsDamagerSettings::Describe(engine::Type<PhysicsDamagerSettings>& type) {
    type.Field("animationClip", &PhysicsDamagerSettings::animationClip);
}

// The fields come in groups that work together: the trigger's size and center matter when
// useAnimationTrigger is set, the jump limits when enableDoubleJump is. The speeds are pairs of a
// minimum and a maximum, and nothing here enforces their order.
void PhysicsEnemySettings::Describe(engine::Type<PhysicsEnemySettings>& type) {
    type.Base<PhysicsSettingsBase>()
        .Field("animationClip", &PhysicsEnemySettings::animationClip)
        .Field("bounceDist", &PhysicsEnemySettings::bounceDist)
        .Field("useAnimationTrigger", &PhysicsEnemySettings::useAnimationTrigger)
        .Field("animTriggerSize", &PhysicsEnemySettings::animTriggerSize)
        .Field("animTriggerCenter", &PhysicsEnemySettings::animTriggerCenter)
        .Field("enableDoubleJump", &PhysicsEnemySettings::enableDoubleJump)
        .Field("maxAllowDoubleJumpSpan", &PhysicsEnemySettings::maxAllowDoubleJumpSpan)
        .Field("maxJumpUpToHeight", &PhysicsEnemySettings::maxJumpUpToHeight)
        .Field("maxJumpUpToSpan", &PhysicsEnemySettings::maxJumpUpToSpan)
        .Field("startDelay", &PhysicsEnemySettings::startDelay)
        .Field("minMovementSpeed", &PhysicsEnemySettings::minMovementSpeed)
        .Field("maxMovementSpeed", &PhysicsEnemySettings::maxMovementSpeed)
        .Field("minRotationSpeed", &PhysicsEnemySettings::minRotationSpeed)
        .Field("maxRotationSpeed", &PhysicsEnemySettings::maxRotationSpeed);
}

void PhysicsFlamethrowerSettings::Describe(engine::Type<PhysicsFlamethrowerSettings>& type) {
    type.Field("smallFireSpan", &PhysicsFlamethrowerSettings::smallFireSpan)
        .Field("span", &PhysicsFlamethrowerSettings::span)
        .Field("interval", &PhysicsFlamethrowerSettings::interval)
        .Field("flameWidth", &PhysicsFlamethrowerSettings::flameWidth)
        .Field("flameHeight", &PhysicsFlamethrowerSettings::flameHeight)
        .Field("fireOnlyOnce", &PhysicsFlamethrowerSettings::fireOnlyOnce)
        .Field("size", &PhysicsFlamethrowerSettings::size)
        .Field("center", &PhysicsFlamethrowerSettings::center);
}

// The field physicsDamageSide holds a set of bits, tested with HasSide. A value of 5 is Up (1)
// plus Down (4): 5 & 4 is 4, so Down is in the set, while 5 & 2 is 0, so Left is not. The default
// is 0, the empty set, for which HasSide is false for every side.
void PhysicsGiantRockSettings::Describe(engine::Type<PhysicsGiantRockSettings>& type) {
    type.Field("physicsDamageSide", &PhysicsGiantRockSettings::physicsDamageSide)
        .Field("moveSpeed", &PhysicsGiantRockSettings::moveSpeed)
        .Field("moveDist", &PhysicsGiantRockSettings::moveDist)
        .Field("moveDirection", &PhysicsGiantRockSettings::moveDirection)
        .Field("usePhysics", &PhysicsGiantRockSettings::usePhysics)
        .Field("drag", &PhysicsGiantRockSettings::drag)
        .Field("gravityDirection", &PhysicsGiantRockSettings::gravityDirection)
        .Field("size", &PhysicsGiantRockSettings::size)
        .Field("center", &PhysicsGiantRockSettings::center)
        .Field("startDelay", &PhysicsGiantRockSettings::startDelay);
}

} // namespace Script
