/*
 * Describes the weapon settings to the engine, field by field. The types nest: a gun holds a list
 * of ShotPatternItem, and each item pairs a shared PhysicsShotPattern with the name of a fire
 * point. Turrets and shootout entries in turn point at a gun, so one gun asset can serve several
 * of them.
 */
#include "physics/settings/WeaponSettings.h"

namespace Script {

void PhysicsShotPattern::Describe(engine::Type<PhysicsShotPattern>& type) {
    type.Field("mode", &PhysicsShotPattern::mode)
        .Field("bulletTemplate", &PhysicsShotPattern::bulletTemplate)
        .Field("hitEffect", &PhysicsShotPattern::hitEffect)
        .Field("inheritVelocity", &PhysicsShotPattern::inheritVelocity)
        .Field("bulletSpeed", &PhysicsShotPattern::bulletSpeed)
        .Field("bulletBetweenDelay", &PhysicsShotPattern::bulletBetweenDelay)
        .Field("startAngle", &PhysicsShotPattern::startAngle);
}

// Items are stored by value in a gun's shotPatterns, so they need a description of their own
// although they are not assets. Two items can point at the same pattern and differ only in
// firePointName.
void ShotPatternItem::Describe(engine::Type<ShotPatternItem>& type) {
    type.Field("pattern", &ShotPatternItem::pattern).Field("firePointName", &ShotPatternItem::firePointName);
}

// No Base call is made for PhysicsWeaponSetting, since that struct adds no fields. A field added
// there would have to be described and chained from here and from PhysicsPickaxeSettings.
void PhysicsGunSettings::Describe(engine::Type<PhysicsGunSettings>& type) {
    type.Field("startDelay", &PhysicsGunSettings::startDelay)
        .Field("shotEffect", &PhysicsGunSettings::shotEffect)
        .Field("shotPatterns", &PhysicsGunSettings::shotPatterns);
}

void PhysicsPickaxeSettings::Describe(engine::Type<PhysicsPickaxeSettings>& type) {
    type.Field("AttackPower", &PhysicsPickaxeSettings::AttackPower)
        .Field("AttackDuration", &PhysicsPickaxeSettings::AttackDuration)
        .Field("AttackTopDistance", &PhysicsPickaxeSettings::AttackTopDistance)
        .Field("AttackDownDistance", &PhysicsPickaxeSettings::AttackDownDistance)
        .Field("AttackTopRange", &PhysicsPickaxeSettings::AttackTopRange)
        .Field("AttackForwardDistance", &PhysicsPickaxeSettings::AttackForwardDistance)
        .Field("AttackForwardRange", &PhysicsPickaxeSettings::AttackForwardRange);
}

// The parent is described too, unlike in PhysicsShootoutEntrySettings, which has a gunNames list
// as well but derives straight from engine::Asset.
void PhysicsGunShooterSettings::Describe(engine::Type<PhysicsGunShooterSettings>& type) {
    type.Base<PhysicsSettingsBase>().Field("gunNames", &PhysicsGunShooterSettings::gunNames);
}

void PhysicsShootoutEntrySettings::Describe(engine::Type<PhysicsShootoutEntrySettings>& type) {
    type.Field("gunNames", &PhysicsShootoutEntrySettings::gunNames)
        .Field("gunSetting", &PhysicsShootoutEntrySettings::gunSetting);
}

void PhysicsTurretSetting::Describe(engine::Type<PhysicsTurretSetting>& type) {
    type.Field("gunSetting", &PhysicsTurretSetting::gunSetting)
        .Field("bulletIcon", &PhysicsTurretSetting::bulletIcon)
        .Field("teamId", &PhysicsTurretSetting::teamId)
        .Field("triggerCenter", &PhysicsTurretSetting::triggerCenter)
        .Field("triggerSize", &PhysicsTurretSetting::triggerSize)
        .Field("blindCenter", &PhysicsTurretSetting::blindCenter)
        .Field("blindSize", &PhysicsTurretSetting::blindSize)
        .Field("firstInterval", &PhysicsTurretSetting::firstInterval)
        .Field("interval", &PhysicsTurretSetting::interval)
        .Field("velocity", &PhysicsTurretSetting::velocity)
        .Field("acceleratedVelocity", &PhysicsTurretSetting::acceleratedVelocity)
        .Field("maxLife", &PhysicsTurretSetting::maxLife);
}

} // namespace Script
