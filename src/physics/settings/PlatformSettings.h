#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace Script {

struct PhysicsPlatformSettings : engine::Asset {
    bool isStepMode = false;
    float moveSpeed = 2;
    float moveDist = 2;
    float moveDelay = 0;
    Vec3 moveDirection{0, 1, 0};
    /// The approach trigger.
    Vec3 size{3, 3, 1};
    Vec3 center{};

    static void Describe(engine::Type<PhysicsPlatformSettings>& type);
};

/// Adds the limits of resizing in the editor, in cells.
struct PhysicsEditablePlatformSettings : PhysicsPlatformSettings {
    int MinWidth = 2;
    int MaxWidth = 4;

    static void Describe(engine::Type<PhysicsEditablePlatformSettings>& type);
};

/// Adds the limits of resizing in the editor, in cells.
struct PhysicsStretchableWallSettings : PhysicsPlatformSettings {
    int MinWidth = 2;
    int MaxWidth = 4;
    int MinHeight = 2;
    int MaxHeight = 5;

    static void Describe(engine::Type<PhysicsStretchableWallSettings>& type);
};

/// The limits of a rope's bars in the editor.
struct PhysicsRopeSettings : engine::Asset {
    int MaxWidth = 10;
    int MaxHeight = 10;
    float Angle = 45;
    int MinWidth = 3;

    static void Describe(engine::Type<PhysicsRopeSettings>& type);
};

/// The most cells that the editor stretches an object of those settings between its ends, across and up:
/// none for the settings of an object that it does not stretch.
Vec2 LongestSpanOf(const engine::Asset& settings);
/// The same of settings as a table writes them, which name their class.
Vec2 LongestSpanOf(const engine::Json& settings);

struct PhysicsSpringSettings : engine::Asset {
    bool isBiggerSpring = false;
    bool isSuperSpring = false;
    /// Pushes down.
    bool isInverse = false;
    /// The height of the bounce.
    float bounceDist = 5;
    float zAxisRotation = 0;
    float xOffset = 0;
    float yOffset = 0;
    bool inverseHorizontal = false;

    static void Describe(engine::Type<PhysicsSpringSettings>& type);
};

} // namespace Script
