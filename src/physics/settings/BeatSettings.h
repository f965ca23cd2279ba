#pragma once

#include "core/Prelude.h"
#include "engine/anim/Ease.h"
#include "engine/assets/Asset.h"

namespace Script {

struct PhysicsBeatBlockSettings : engine::Asset {
    /// The ring shrinks from the one radius to the other as the check line nears.
    float maxRadius = 2.5f;
    float minRadius = 0.5f;
    /// From the left view line to the activation line.
    float offset = 0.5f;
    /// The largest distances that earn each grade.
    float perfectValue = 0;
    float goodValue = 0;
    /// How far ahead of the activation line the ring appears.
    float withinDistance = 5;
    /// The trigger volume.
    Vec3 size{3, 3, 1};
    Vec3 center{};
    /// From the left view line to the grading line.
    float checkPointOffset = 0;

    static void Describe(engine::Type<PhysicsBeatBlockSettings>& type);
};

/// The band of the music that something pulses with.
enum class AudioDetectType { Master, Low, LowerMid, HigherMid, High };

constexpr auto EnumNames(AudioDetectType) {
    return std::array{"Master", "Low", "LowerMid", "HigherMid", "High"};
}

struct PhysicsTwinkleSettings : engine::Asset {
    AudioDetectType audioDetectType = AudioDetectType::Master;
    bool enableScaleAnimation = true;
    bool enableColorAnimation = false;
    float scaleBase = 1;
    float scaleFactor = 1;
    float animationMaxScale = 2;
    float twinkleSpan = 0.1f;
    engine::Ease goEaseType{};
    float randomScaleBase = 0;
    float colorAnimMinValue = 0;
    float colorAnimMaxValue = 1;
    float colorAnimTwinkleSpan = 0.1f;
    engine::Ease colorAnimGoEaseType{};

    static void Describe(engine::Type<PhysicsTwinkleSettings>& type);
};

struct PhysicsJumpPointSettings : PhysicsTwinkleSettings {
    float jumpPower = 10;
    bool shouldDestory = false;
    float destoryAfterSeconds = 0.2f;
    float jumpInterval = 0.2f;

    static void Describe(engine::Type<PhysicsJumpPointSettings>& type);
};

} // namespace Script
