/*
 * Describes the records that make up a boss: its animations with their guns, the boss itself, and
 * the presets offered for building one. A preset item points to a whole PhysicsBossSettings, which
 * in turn holds the list of animation items.
 */
#include "physics/settings/BossSettings.h"

#include "engine/render/Sprite.h"

namespace Script {

void BossSettingItem::Describe(engine::Type<BossSettingItem>& type) {
    type.Field("name", &BossSettingItem::name)
        .Field("animationClip", &BossSettingItem::animationClip)
        .Field("gunSetting", &BossSettingItem::gunSetting);
}

// The path in configJson is registered as a plain string, so nothing at this level parses it or
// checks its form.
void PhysicsBossSettings::Describe(engine::Type<PhysicsBossSettings>& type) {
    type.Field("TeamId", &PhysicsBossSettings::TeamId)
        .Field("avatar", &PhysicsBossSettings::avatar)
        .Field("bossSettingItems", &PhysicsBossSettings::bossSettingItems)
        .Field("configJson", &PhysicsBossSettings::configJson);
}

// The preset has an avatar of its own, separate from the one inside the setting it points to.
void BossPresetItem::Describe(engine::Type<BossPresetItem>& type) {
    type.Field("avatar", &BossPresetItem::avatar).Field("setting", &BossPresetItem::setting);
}

void BulletPresetItem::Describe(engine::Type<BulletPresetItem>& type) {
    type.Field("image", &BulletPresetItem::image).Field("bulletTemplate", &BulletPresetItem::bulletTemplate);
}

void PhysicsBossPresetSettings::Describe(engine::Type<PhysicsBossPresetSettings>& type) {
    type.Field("bossPresetItems", &PhysicsBossPresetSettings::bossPresetItems)
        .Field("bulletPresetItems", &PhysicsBossPresetSettings::bulletPresetItems);
}

} // namespace Script
