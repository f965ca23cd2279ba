/*
 * Lists the fields of the beat block, twinkle and jump point settings for the engine's type
 * descriptions. Each Describe method pairs a name with a member pointer, and jump points build on
 * the twinkle settings.
 */
#include "physics/settings/BeatSettings.h"

namespace Script {

// The compiler checks the member pointers but not the strings. Renaming a member leaves its
// described name unchanged, and a new member stays undescribed until it gets an entry here.
void PhysicsBeatBlockSettings::Describe(engine::Type<PhysicsBeatBlockSettings>& type) {
    type.Field("maxRadius", &PhysicsBeatBlockSettings::maxRadius)
        .Field("minRadius", &PhysicsBeatBlockSettings::minRadius)
        .Field("offset", &PhysicsBeatBlockSettings::offset)
        .Field("perfectValue", &PhysicsBeatBlockSettings::perfectValue)
        .Field("goodValue", &PhysicsBeatBlockSettings::goodValue)
        .Field("withinDistance", &PhysicsBeatBlockSettings::withinDistance)
        .Field("size", &PhysicsBeatBlockSettings::size)
        .Field("center", &PhysicsBeatBlockSettings::center)
        .Field("checkPointOffset", &PhysicsBeatBlockSettings::checkPointOffset);
}

// Scale and colour animations have separate switches, spans and ease types, so one can be tuned
// without touching the other.
void PhysicsTwinkleSettings::Describe(engine::Type<PhysicsTwinkleSettings>& type) {
    type.Field("audioDetectType", &PhysicsTwinkleSettings::audioDetectType)
        .Field("enableScaleAnimation", &PhysicsTwinkleSettings::enableScaleAnimation)
        .Field("enableColorAnimation", &PhysicsTwinkleSettings::enableColorAnimation)
        .Field("scaleBase", &PhysicsTwinkleSettings::scaleBase)
        .Field("scaleFactor", &PhysicsTwinkleSettings::scaleFactor)
        .Field("animationMaxScale", &PhysicsTwinkleSettings::animationMaxScale)
        .Field("twinkleSpan", &PhysicsTwinkleSettings::twinkleSpan)
        .Field("goEaseType", &PhysicsTwinkleSettings::goEaseType)
        .Field("randomScaleBase", &PhysicsTwinkleSettings::randomScaleBase)
        .Field("colorAnimMinValue", &PhysicsTwinkleSettings::colorAnimMinValue)
        .Field("colorAnimMaxValue", &PhysicsTwinkleSettings::colorAnimMaxValue)
        .Field("colorAnimTwinkleSpan", &PhysicsTwinkleSettings::colorAnimTwinkleSpan)
        .Field("colorAnimGoEaseType", &PhysicsTwinkleSettings::colorAnimGoEaseType);
}

// Base brings in the twinkle fields, so an entry added there also reaches jump points. The
// spelling "Destory" is part of the described names, and anything that looks them up must use it.
void PhysicsJumpPointSettings::Describe(engine::Type<PhysicsJumpPointSettings>& type) {
    type.Base<PhysicsTwinkleSettings>()
        .Field("jumpPower", &PhysicsJumpPointSettings::jumpPower)
        .Field("shouldDestory", &PhysicsJumpPointSettings::shouldDestory)
        .Field("destoryAfterSeconds", &PhysicsJumpPointSettings::destoryAfterSeconds)
        .Field("jumpInterval", &PhysicsJumpPointSettings::jumpInterval);
}

} // namespace Script
