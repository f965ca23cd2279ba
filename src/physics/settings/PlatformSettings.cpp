/*
 * Describes the settings of platforms, walls, ropes and springs, and works out how far the editor
 * may stretch an object. The JSON form of LongestSpanOf builds the typed settings and passes them
 * to the form that takes an asset, so the limits are picked in one place.
 */
#include "physics/settings/PlatformSettings.h"

namespace Script {

void PhysicsPlatformSettings::Describe(engine::Type<PhysicsPlatformSettings>& type) {
    type.Field("isStepMode", &PhysicsPlatformSettings::isStepMode)
        .Field("moveSpeed", &PhysicsPlatformSettings::moveSpeed)
        .Field("moveDist", &PhysicsPlatformSettings::moveDist)
        .Field("moveDelay", &PhysicsPlatformSettings::moveDelay)
        .Field("moveDirection", &PhysicsPlatformSettings::moveDirection)
        .Field("size", &PhysicsPlatformSettings::size)
        .Field("center", &PhysicsPlatformSettings::center);
}

void PhysicsEditablePlatformSettings::Describe(engine::Type<PhysicsEditablePlatformSettings>& type) {
    type.Base<PhysicsPlatformSettings>()
        .Field("MinWidth", &PhysicsEditablePlatformSettings::MinWidth)
        .Field("MaxWidth", &PhysicsEditablePlatformSettings::MaxWidth);
}

void PhysicsStretchableWallSettings::Describe(engine::Type<PhysicsStretchableWallSettings>& type) {
    type.Base<PhysicsPlatformSettings>()
        .Field("MinWidth", &PhysicsStretchableWallSettings::MinWidth)
        .Field("MaxWidth", &PhysicsStretchableWallSettings::MaxWidth)
        .Field("MinHeight", &PhysicsStretchableWallSettings::MinHeight)
        .Field("MaxHeight", &PhysicsStretchableWallSettings::MaxHeight);
}

void PhysicsRopeSettings::Describe(engine::Type<PhysicsRopeSettings>& type) {
    type.Field("MaxWidth", &PhysicsRopeSettings::MaxWidth)
        .Field("MaxHeight", &PhysicsRopeSettings::MaxHeight)
        .Field("Angle", &PhysicsRopeSettings::Angle)
        .Field("MinWidth", &PhysicsRopeSettings::MinWidth);
}

// The three classes are siblings, so at most one cast succeeds and their order does not matter. An
// editable platform stretches only across, hence the 0 for its height. Plain platform settings
// match none of the casts and give zero, as springs do.
Vec2 LongestSpanOf(const engine::Asset& settings) {
    if (const auto* walk = dynamic_cast<const PhysicsEditablePlatformSettings*>(&settings))
        return {walk->MaxWidth, 0};
    if (const auto* wall = dynamic_cast<const PhysicsStretchableWallSettings*>(&settings))
        return {wall->MaxWidth, wall->MaxHeight};
    if (const auto* rope = dynamic_cast<const PhysicsRopeSettings*>(&settings))
        return {rope->MaxWidth, rope->MaxHeight};
    return Vec2(0);
}

Vec2 LongestSpanOf(const engine::Json& settings) {
    // Find runs only on an object; any other JSON value, or a "$type" that is absent or not a
    // string, ends in a zero span.
    const engine::Json* named = settings.IsObject() ? settings.Find("$type") : nullptr;
    if (!named || !named->IsString()) return Vec2(0);
    // Only the stretched kinds' settings are read, and those name no asset.
    Vec2 span(0);
    // The empty type_identity argument only carries the class to the lambda. The name must match
    // exactly, so at most one of the three calls sets the span; for a rope with MaxWidth 12 and
    // MaxHeight 4 it becomes (12, 4). The temporary settings object can go at once, since the span
    // is returned by value.
    const auto readAs = [&]<class Settings>(std::type_identity<Settings>) {
        if (named->AsString() == engine::TypeOf<Settings>().name)
            span = LongestSpanOf(*engine::FromJson<Ptr<Settings>>(settings));
    };
    // A new stretched kind needs a call here as well as a cast in the overload above; with the
    // cast alone, its JSON form would still give zero.
    readAs(std::type_identity<PhysicsEditablePlatformSettings>());
    readAs(std::type_identity<PhysicsStretchableWallSettings>());
    readAs(std::type_identity<PhysicsRopeSettings>());
    return span;
}

// The spring flags are independent fields, so the description itself does not rule out any
// combination of them.
void PhysicsSpringSettings::Describe(engine::Type<PhysicsSpringSettings>& type) {
    type.Field("isBiggerSpring", &PhysicsSpringSettings::isBiggerSpring)
        .Field("isSuperSpring", &PhysicsSpringSettings::isSuperSpring)
        .Field("isInverse", &PhysicsSpringSettings::isInverse)
        .Field("bounceDist", &PhysicsSpringSettings::bounceDist)
        .Field("zAxisRotation", &PhysicsSpringSettings::zAxisRotation)
        .Field("xOffset", &PhysicsSpringSettings::xOffset)
        .Field("yOffset", &PhysicsSpringSettings::yOffset)
        .Field("inverseHorizontal", &PhysicsSpringSettings::inverseHorizontal);
}

} // namespace Script
