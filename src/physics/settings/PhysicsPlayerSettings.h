#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace Script {

/// The tuning of the player in one level mode.
struct PhysicsPlayerSettings : engine::Asset {
    /// A `PhysicsFreeModeSettings` or a `PhysicsShooterModeSettings` in those modes.
    Ptr<engine::Asset> modeConfig;
    int SrcId = 0;

    float Speed = 6;
    int DefaultSpeedLevel = 2;
    float speedUpRate = 1.5f;
    float jumpHeight = 6;
    /// Caps the speed of a fall.
    float maxSpeed = 1000;
    Vec3 gravity{0, -50, 0};
    /// The running speed at each `SpeedLevel`.
    List<float> speedList{10};

    Vec3 center{};
    float radius = 0.5f;
    float height = 2;

    float slidingJumpHeight = 6;
    /// How far past a rope's end a slide goes on.
    float slideEndingOffset = 0;
    float spanOfAllowingSlideEndingJump = 0.1f;

    float flyRadius = 0.5f;
    float flyHeight = 2;
    /// The lift while flying.
    float force = 100;
    float drag = 0;
    float flyMaxUpSpeed = 1000;
    float flyMaxDownSpeed = 1000;
    /// Degrees of tilt for each unit of vertical speed.
    float rotationRate = -2.5f;
    Vec3 flyGravity{0, -50, 0};

    Vec2 combatAreaOffset{2, 0};
    Vec2 combatAreaSize{2, 2};
    float attackSustain = 1;
    float attackInterval = 0.1f;
    /// How long an attack holds the player in the air.
    float onAirSpan = 1.25f;
    /// At least 1.
    int attackMaxPhase = 3;
    /// After this long, the next attack starts from the first phase again.
    float attackPhaseDuration = 1;

    float trailDuration = 0.5f;
    float trailInterval = 0.1328f;
    float trailAlpha = 1;
    float trailXOffset = 0;
    bool trailIsBackground = false;

    static void Describe(engine::Type<PhysicsPlayerSettings>& type);

    /// A level that the list lacks is logged, and runs at the first speed.
    float GetSpeed(int level) const;
};

struct PhysicsFreeModeSettings : engine::Asset {
    float phaseOneSpeed = 5;
    float phaseOneSpan = 0.1f;
    float speedChangeDelta = 40;
    float maxJumpUpToHeight = 3;
    float maxJumpUpToSpan = 0.3f;
    float yOffset = 0.25f;
    float xSmothness = 0.15f;
    float greenlineSmothness = 0.05f;
    float redlineSmothness = 0.03f;
    float redlineBottomBoundary = -1;

    static void Describe(engine::Type<PhysicsFreeModeSettings>& type);
};

struct PhysicsShooterModeSettings : engine::Asset {
    Vec2 boxColliderSize{};
    Vec2 boxColliderCenter{};
    /// World units kept from the edges of the screen.
    float marginLeft = 1;
    float marginRight = 1;
    float marginTop = 0.5f;
    float marginBottom = 0.5f;
    /// Fractions of the screen's height beyond which the view follows the player.
    float topBoundary = 0.8f;
    float bottomBoundary = 0.2f;
    float verticalFollowSpeed = 4;

    static void Describe(engine::Type<PhysicsShooterModeSettings>& type);
};

} // namespace Script
