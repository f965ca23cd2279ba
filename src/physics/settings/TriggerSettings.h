/*
 * Holds the data of shakes, sounds, voices, speed blocks and portals as engine assets. The initial
 * values here apply to a new object until something sets the fields.
 */
#pragma once

#include "physics/SpeedLevel.h"
#include "physics/settings/PhysicsSettingsBase.h"

namespace engine {
class AudioClip;
}

namespace Script {

struct PhysicsShakeSettings : engine::Asset {
    float shakePower = 0.2f;
    float shakeSpan = 0.05f;
    int shakeTimes = 15;
    bool enableTriggerArea = false;
    Vec3 center{};
    // Starts at one unit per axis, so switching enableTriggerArea on by itself does not leave a
    // size of zero.
    Vec3 size{1, 1, 1};

    static void Describe(engine::Type<PhysicsShakeSettings>& type);
};

struct PhysicsSoundTriggerSettings : engine::Asset {
    bool isJumpMode = false;
    // The one field here without a written default, as the clip has to be assigned.
    Ptr<engine::AudioClip> audioClip;
    float volume = 1;

    static void Describe(engine::Type<PhysicsSoundTriggerSettings>& type);
};

struct PhysicsVoiceSettings : engine::Asset {
    int index = 0;

    static void Describe(engine::Type<PhysicsVoiceSettings>& type);
};

struct PhysicsSpeedBlockSettings : engine::Asset {
    SpeedLevel speedLevel = SpeedLevel::Level1;

    static void Describe(engine::Type<PhysicsSpeedBlockSettings>& type);
};

struct PhysicsPortalSettings : PhysicsSettingsBase {
    /// The key that a locked portal asks for when its own record names none.
    int KeySrcId = 0;

    static void Describe(engine::Type<PhysicsPortalSettings>& type);
};

} // namespace Script
