#pragma once

#include "physics/settings/WeaponSettings.h"

namespace engine {
class Sprite;
}

namespace Script {

/// One of a boss's animations, and the gun that fires while it runs.
struct BossSettingItem : Counted {
    std::string name;
    /// A state of the boss's animator.
    std::string animationClip;
    Ptr<PhysicsGunSettings> gunSetting;

    static void Describe(engine::Type<BossSettingItem>& type);
};

struct PhysicsBossSettings : engine::Asset {
    int TeamId = 2;
    Ptr<engine::Sprite> avatar;
    List<Ptr<BossSettingItem>> bossSettingItems;
    /// The default path, as the JSON text of an `AnimatorData`.
    std::string configJson;

    static void Describe(engine::Type<PhysicsBossSettings>& type);
};

struct BossPresetItem : Counted {
    Ptr<engine::Sprite> avatar;
    Ptr<PhysicsBossSettings> setting;

    static void Describe(engine::Type<BossPresetItem>& type);
};

struct BulletPresetItem : Counted {
    Ptr<engine::Sprite> image;
    Ref<SceneObject> bulletTemplate;

    static void Describe(engine::Type<BulletPresetItem>& type);
};

/// What a player can choose from for a boss of their own.
struct PhysicsBossPresetSettings : engine::Asset {
    List<Ptr<BossPresetItem>> bossPresetItems;
    List<Ptr<BulletPresetItem>> bulletPresetItems;

    static void Describe(engine::Type<PhysicsBossPresetSettings>& type);
};

} // namespace Script
