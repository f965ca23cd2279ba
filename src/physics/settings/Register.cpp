/*
 * Hands the physics settings types to the engine's type registry in a single call. The function
 * does no other work and keeps no state. What the engine learns about a type's fields comes from
 * that type's own Describe function.
 */
#include "physics/settings/BeatSettings.h"
#include "physics/settings/BlockSettings.h"
#include "physics/settings/BossSettings.h"
#include "physics/settings/HazardSettings.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "physics/settings/PhysicsResouceManager.h"
#include "physics/settings/PhysicsSettingsBase.h"
#include "physics/settings/PlatformSettings.h"
#include "physics/settings/TriggerSettings.h"
#include "physics/settings/WeaponSettings.h"

// A new settings type needs two edits here: its header among the includes and its name in the
// list. ShotPatternItem is absent although it has a Describe, because it is a plain struct held
// inside PhysicsGunSettings and not an engine::Asset.
void RegisterPhysicsSettings(engine::TypeRegistry& types) {
    using namespace Script;
    // PhysicsWeaponSetting stands before PhysicsGunSettings and PhysicsPickaxeSettings, which
    // derive from it.
    types.Add<PhysicsBeatBlockSettings, PhysicsTwinkleSettings, PhysicsJumpPointSettings,
              PhysicsContinuousSettings, PhysicsSuperContinuousBlockSettings,
              PhysicsCustomSymbolBlockSettings, PhysicsCollectableBlockSetting, PhysicsSettingList,
              PhysicsBossSettings, PhysicsBossPresetSettings, PhysicsBreakableStoneSettings,
              PhysicsDestructibleWoodenboxSettings, PhysicsDamagerSettings, PhysicsEnemySettings,
              PhysicsFlamethrowerSettings, PhysicsGiantRockSettings, PhysicsPlayerSettings,
              PhysicsFreeModeSettings, PhysicsShooterModeSettings, PhysicsResouceManager, PhysicsSettingsBase,
              PhysicsPlatformSettings, PhysicsEditablePlatformSettings, PhysicsStretchableWallSettings,
              PhysicsRopeSettings, PhysicsSpringSettings, PhysicsShakeSettings, PhysicsSoundTriggerSettings,
              PhysicsVoiceSettings, PhysicsSpeedBlockSettings, PhysicsPortalSettings, PhysicsWeaponSetting,
              PhysicsShotPattern, PhysicsGunSettings, PhysicsPickaxeSettings, PhysicsGunShooterSettings,
              PhysicsShootoutEntrySettings, PhysicsTurretSetting>();
}
