/*
 * Ties the field names of the trigger settings to the members that hold the values. Each Describe
 * works with member pointers on the type object it is given, so it needs no instance and reads no
 * values.
 */
#include "physics/settings/TriggerSettings.h"

#include "engine/audio/AudioClip.h"

namespace Script {

// The strings are independent of the member names. Renaming a member alone leaves the described
// name as it was.
void PhysicsShakeSettings::Describe(engine::Type<PhysicsShakeSettings>& type) {
    type.Field("shakePower", &PhysicsShakeSettings::shakePower)
        .Field("shakeSpan", &PhysicsShakeSettings::shakeSpan)
        .Field("shakeTimes", &PhysicsShakeSettings::shakeTimes)
        .Field("enableTriggerArea", &PhysicsShakeSettings::enableTriggerArea)
        .Field("center", &PhysicsShakeSettings::center)
        .Field("size", &PhysicsShakeSettings::size);
}

void PhysicsSoundTriggerSettings::Describe(engine::Type<PhysicsSoundTriggerSettings>& type) {
    type.Field("isJumpMode", &PhysicsSoundTriggerSettings::isJumpMode)
        .Field("audioClip", &PhysicsSoundTriggerSettings::audioClip)
        .Field("volume", &PhysicsSoundTriggerSettings::volume);
}

void PhysicsVoiceSettings::Describe(engine::Type<PhysicsVoiceSettings>& type) {
    type.Field("index", &PhysicsVoiceSettings::index);
}

void PhysicsSpeedBlockSettings::Describe(engine::Type<PhysicsSpeedBlockSettings>& type) {
    type.Field("speedLevel", &PhysicsSpeedBlockSettings::speedLevel);
}

// Base brings in PhysicsSettingsBase, which this struct derives from.
void PhysicsPortalSettings::Describe(engine::Type<PhysicsPortalSettings>& type) {
    type.Base<PhysicsSettingsBase>().Field("KeySrcId", &PhysicsPortalSettings::KeySrcId);
}

} // namespace Script
