/*
 * Enters the record classes in the type registry, through which they are described, read and
 * copied. The skin header also brings in the block, parkour, platform and role records.
 */
#include "objects/model/records/BossBlockData.h"
#include "objects/model/records/SkinRecords.h"
#include "objects/model/records/TriggerRecords.h"

void RegisterObjectsModelRecords(engine::TypeRegistry& types) {
    using namespace Script;
    // `EditObjectData::Copy` looks up the object's own class in the registry, so a new record
    // class belongs in this list even if it adds no fields. Bases need no entry ahead of their
    // derived classes in the order kept here: `BossBlockData` comes before `EnemyData`.
    types.Add<
        EditObjectData, CollidableObjectData, BossBlockData, BlockData, ContinuousBlockData,
        CollectableBlockData, PhotoBlockData, SuperContinuousBlockData, SuperContinuousBlockControllerData,
        CustomBlockData, CustomSymbolBlockData, ZemBlockData, GroupBlockData, GiantBlockData, EnemyData,
        RewardData, DamageBlockData, BreakableStoneData, JumpPointData, EffectorData, SpringData,
        FlamethrowerData, SuperSpringData, BeatData, PlatformData, UpDownPlatformData, FloatingPlatformData,
        EditablePlatformData, StretchableWallData, RopeData, OnewayDoorData, SoundTriggerData, VoiceData,
        ShakeData, TwinkleData, SpeedBlockData, FlyEntryData, HumanEntryData, CombatEntryData, CombatExitData,
        ShootoutModeEntryData, KeyData, TextBlockData, ColorBlockData, CameraZoomingBlockData,
        DecoDirectionData, PortalData, PortalWithKeyData, RoleData, PlayerObjectData, BossBlockJsonData,
        TurretData, CustomSkinBlockData, CustomSkinDecorateData, CustomSkinDamagerBlockData,
        CustomSkinDamageBlockData, CustomSkinEnemyData, CustomSkinGiantBlockData, CustomSkinSpringBlockData,
        CustomSkinRewardBlockData, CustomSkinPlatformBlockData, CustomSkinBossData>();
}
