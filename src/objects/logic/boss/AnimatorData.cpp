/*
 * Names the fields of a boss's script for the engine's type descriptions and turns JSON text into
 * a script. The descriptions nest: the script holds path points and event points, and an event
 * point holds its action data. Parse is the way in for stored text, and it leaves no null points
 * in either list.
 */
#include "objects/logic/boss/AnimatorData.h"

namespace Script {

// The strings are the names by which fields are found, so they must stay in step with scripts
// already saved, even if a member is renamed.
void AnimationPathPoint::Describe(engine::Type<AnimationPathPoint>& type) {
    type.Field("angle", &AnimationPathPoint::angle)
        .Field("duration", &AnimationPathPoint::duration)
        .Field("localPosition", &AnimationPathPoint::localPosition)
        .Field("scale", &AnimationPathPoint::scale)
        .Field("path", &AnimationPathPoint::path)
        .Field("scaleX", &AnimationPathPoint::scaleX)
        .Field("scaleY", &AnimationPathPoint::scaleY);
}

void AnimationActionData::Describe(engine::Type<AnimationActionData>& type) {
    type.Field("stateName", &AnimationActionData::stateName)
        .Field("isLoop", &AnimationActionData::isLoop)
        .Field("playCount", &AnimationActionData::playCount)
        .Field("gunName", &AnimationActionData::gunName)
        .Field("gunData", &AnimationActionData::gunData);
}

void AnimationEventPoint::Describe(engine::Type<AnimationEventPoint>& type) {
    type.Field("time", &AnimationEventPoint::time)
        .Field("actionType", &AnimationEventPoint::actionType)
        .Field("actionData", &AnimationEventPoint::actionData);
}

void AnimatorData::Describe(engine::Type<AnimatorData>& type) {
    type.Field("srcId", &AnimatorData::srcId)
        .Field("triggerMethod", &AnimatorData::triggerMethod)
        .Field("hp", &AnimatorData::hp)
        .Field("enableHitEffect", &AnimatorData::enableHitEffect)
        .Field("loop", &AnimatorData::loop)
        .Field("useWorldSpace", &AnimatorData::useWorldSpace)
        .Field("animationPathPoints", &AnimatorData::animationPathPoints)
        .Field("eventPoints", &AnimatorData::eventPoints);
}

Ptr<AnimatorData> AnimatorData::Parse(std::string_view json) {
    // Empty text skips the reader, so the script keeps its member defaults: it loops, relative to
    // the camera, with no points.
    const Ptr<AnimatorData> script =
        json.empty() ? Make<AnimatorData>() : engine::FromJsonText<Ptr<AnimatorData>>(json);
    // A list in the text may hold null entries. They are dropped here so that code walking the
    // points can use each one unchecked.
    std::erase(script->animationPathPoints, nullptr);
    std::erase(script->eventPoints, nullptr);
    return script;
}

} // namespace Script
