#pragma once

#include "physics/settings/PhysicsSettingsBase.h"

namespace engine {
class AnimationSet;
}

namespace Script {

// Each `animationClip` is a set whose first state is the motion.

struct PhysicsBreakableStoneSettings : PhysicsSettingsBase {
    /// Scales the player's velocity on breaking through; zero or less makes the stone a wall.
    float slowdownRate = 1;
    /// From the touch to the break.
    float blockSpan = 0;

    static void Describe(engine::Type<PhysicsBreakableStoneSettings>& type);
};

struct PhysicsDestructibleWoodenboxSettings : PhysicsSettingsBase {
    /// Played as an offset from where the box starts.
    Ptr<engine::AnimationSet> animationClip;
    /// From the touch to the break.
    float span = 1;

    static void Describe(engine::Type<PhysicsDestructibleWoodenboxSettings>& type);
};

struct PhysicsDamagerSettings : engine::Asset {
    Ptr<engine::AnimationSet> animationClip;

    static void Describe(engine::Type<PhysicsDamagerSettings>& type);
};

struct PhysicsEnemySettings : PhysicsSettingsBase {
    Ptr<engine::AnimationSet> animationClip;
    /// The bounce of a player who stamps on it.
    float bounceDist = 1;

    /// Whether the clip waits for something to enter the trigger.
    bool useAnimationTrigger = false;
    Vec3 animTriggerSize{3, 3, 1};
    Vec3 animTriggerCenter{};

    /// Whether a stamp also grants a jump, in Free mode.
    bool enableDoubleJump = false;
    float maxAllowDoubleJumpSpan = 1;
    float maxJumpUpToHeight = 3;
    float maxJumpUpToSpan = 0.5f;

    /// How it flies off once it has been struck.
    float startDelay = 0.1f;
    float minMovementSpeed = 1;
    float maxMovementSpeed = 2;
    float minRotationSpeed = 720;
    float maxRotationSpeed = 720;

    static void Describe(engine::Type<PhysicsEnemySettings>& type);
};

struct PhysicsFlamethrowerSettings : engine::Asset {
    /// The warning flame; zero or less skips it.
    float smallFireSpan = 0.5f;
    float span = 3;
    float interval = 1;
    float flameWidth = 1;
    float flameHeight = 2;
    bool fireOnlyOnce = false;
    /// The approach trigger.
    Vec3 size{3, 3, 1};
    Vec3 center{};

    static void Describe(engine::Type<PhysicsFlamethrowerSettings>& type);
};

/// A set of sides.
enum class PhysicsDamageSide { Up = 1, Left = 2, Down = 4, Right = 8 };

constexpr auto EnumNames(PhysicsDamageSide) {
    using enum PhysicsDamageSide;
    using Entry = std::pair<std::string_view, PhysicsDamageSide>;
    return std::to_array<Entry>({{"Up", Up}, {"Left", Left}, {"Down", Down}, {"Right", Right}});
}

constexpr bool HasSide(PhysicsDamageSide sides, PhysicsDamageSide side) {
    return (static_cast<int>(sides) & static_cast<int>(side)) != 0;
}

struct PhysicsGiantRockSettings : engine::Asset {
    PhysicsDamageSide physicsDamageSide{};
    float moveSpeed = 2;
    float moveDist = 2;
    Vec3 moveDirection{0, 1, 0};
    bool usePhysics = false;
    float drag = 2.5f;
    Vec3 gravityDirection{0, -1, 0};
    /// The approach trigger.
    Vec3 size{3, 3, 1};
    Vec3 center{};
    float startDelay = 0;

    static void Describe(engine::Type<PhysicsGiantRockSettings>& type);
};

} // namespace Script
