#pragma once

#include "physics/settings/PhysicsSettingsBase.h"

namespace Script {

struct PhysicsWeaponSetting : engine::Asset {};

enum class ShotMode { LinearShot };

constexpr auto EnumNames(ShotMode) { return std::array{"LinearShot"}; }

/// One stream of bullets.
struct PhysicsShotPattern : engine::Asset {
    ShotMode mode = ShotMode::LinearShot;
    Ref<SceneObject> bulletTemplate;
    Ref<SceneObject> hitEffect;
    bool inheritVelocity = true;
    float bulletSpeed = 0;
    float bulletBetweenDelay = 0;
    /// Degrees taken off the shooter's face angle.
    float startAngle = 0;

    static void Describe(engine::Type<PhysicsShotPattern>& type);
};

struct ShotPatternItem {
    Ptr<PhysicsShotPattern> pattern;
    std::string firePointName;

    static void Describe(engine::Type<ShotPatternItem>& type);
};

struct PhysicsGunSettings : PhysicsWeaponSetting {
    float startDelay = 0;
    Ref<SceneObject> shotEffect;
    List<ShotPatternItem> shotPatterns;

    static void Describe(engine::Type<PhysicsGunSettings>& type);
};

/// The distances are the offsets of the areas that a swing hits, the ranges their sizes.
struct PhysicsPickaxeSettings : PhysicsWeaponSetting {
    float AttackPower = 0;
    float AttackDuration = 0;
    Vec2 AttackTopDistance{};
    Vec2 AttackDownDistance{};
    Vec2 AttackTopRange{};
    Vec2 AttackForwardDistance{};
    Vec2 AttackForwardRange{};

    static void Describe(engine::Type<PhysicsPickaxeSettings>& type);
};

struct PhysicsGunShooterSettings : PhysicsSettingsBase {
    List<std::string> gunNames;

    static void Describe(engine::Type<PhysicsGunShooterSettings>& type);
};

/// A gun for the player to pick up.
struct PhysicsShootoutEntrySettings : engine::Asset {
    List<std::string> gunNames;
    Ptr<PhysicsGunSettings> gunSetting;

    static void Describe(engine::Type<PhysicsShootoutEntrySettings>& type);
};

struct PhysicsTurretSetting : engine::Asset {
    /// Fired when the turret has no bullet object.
    Ptr<PhysicsGunSettings> gunSetting;
    std::string bulletIcon;
    int teamId = 0;
    /// The shot timer runs while a target is in the trigger box and none is in the blind box.
    Vec3 triggerCenter{};
    Vec3 triggerSize{1, 1, 1};
    Vec3 blindCenter{};
    Vec3 blindSize{};
    float firstInterval = 2;
    float interval = 4;
    float velocity = 3;
    float acceleratedVelocity = 1;
    /// Zero or less: bullet objects never expire.
    float maxLife = 10;

    static void Describe(engine::Type<PhysicsTurretSetting>& type);
};

} // namespace Script
