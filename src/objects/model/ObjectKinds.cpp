/*
 * Fills the factory's table of kinds, one registration for each object type that can be built from
 * a record. Each entry ties the type to the record class that its text is read into, the layer of
 * its logic class, and a function that makes the object. `CreateObject`, `RecordTypeOf` and
 * `LayerOf` all answer from this table, so a kind registered here is known to all three at once.
 */
#include "objects/logic/BeatBlock.h"
#include "objects/logic/Breakables.h"
#include "objects/logic/CollectableBlock.h"
#include "objects/logic/ContinuousBlock.h"
#include "objects/logic/Damager.h"
#include "objects/logic/Decorations.h"
#include "objects/logic/Enemy.h"
#include "objects/logic/Flamethrower.h"
#include "objects/logic/GiantBlock.h"
#include "objects/logic/ModeEntries.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "objects/logic/Reward.h"
#include "objects/logic/Springs.h"
#include "objects/logic/Turret.h"
#include "objects/logic/boss/BossBlock.h"
#include "objects/logic/lights/CustomBlock.h"
#include "objects/logic/lights/CustomSymbolBlock.h"
#include "objects/logic/lights/SuperContinuousBlock.h"
#include "objects/logic/looks/CustomSkinBoss.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/logic/platforms/EditablePlatform.h"
#include "objects/logic/platforms/OnewayDoor.h"
#include "objects/logic/platforms/PlatformV2.h"
#include "objects/logic/platforms/Rope.h"
#include "objects/logic/platforms/StretchableWall.h"
#include "objects/logic/portals/Portal.h"
#include "objects/logic/triggers/CameraZoomingBlock.h"
#include "objects/logic/triggers/ColorBlock.h"
#include "objects/logic/triggers/Shake.h"
#include "objects/logic/triggers/SoundBlocks.h"
#include "objects/logic/triggers/SpeedBlock.h"
#include "objects/logic/triggers/TextBlocks.h"
#include "objects/model/Block.h"
#include "objects/model/ObjectFactory.h"
#include "objects/model/records/PlatformRecords.h"
#include "objects/model/records/RoleRecords.h"
#include "objects/model/records/SkinRecords.h"
#include "objects/model/records/TriggerRecords.h"

namespace Script {

// Runs for the full factory and also for the ones that know the kinds alone, which may be made on
// any thread without the game. It must therefore touch neither the tables nor the running
// application. The order of the lines matters only if a type appears twice, when the later line is
// ignored.
void ObjectFactory::RegisterObject() {
    // For example, this makes `RecordTypeOf(ObjectType::Block)` answer with `BlockData`, and a
    // build casts the record to `BlockData` and hands it to a new `Block`. The logic class needs a
    // `kLayerIndex` and a constructor that takes the record.
    AddObjectFactory<Block, BlockData>(ObjectType::Block);
    // Uses the base record itself, as it has no data of its own. `LayerOf` gives 1 for it, from
    // `Decoration::kLayerIndex`.
    AddObjectFactory<Decoration, EditObjectData>(ObjectType::Decoration);
    // `EndPoint`, `Damager`, `Pickaxe`, `ReviveCheckPoint` and `AttackEffectBlock` share this
    // record, so the record class does not tell which kind an object is.
    AddObjectFactory<EndPoint, CollidableObjectData>(ObjectType::EndPoint);
    AddObjectFactory<GiantBlock, GiantBlockData>(ObjectType::GiantBlock);
    AddObjectFactory<Enemy, EnemyData>(ObjectType::Enemy);
    AddObjectFactory<Spring, SpringData>(ObjectType::Spring);
    AddObjectFactory<Reward, RewardData>(ObjectType::Reward);
    AddObjectFactory<DamageBlock, DamageBlockData>(ObjectType::DamageBlock);
    AddObjectFactory<Damager, CollidableObjectData>(ObjectType::Damager);
    AddObjectFactory<Flamethrower, FlamethrowerData>(ObjectType::Flamethrower);
    AddObjectFactory<BreakableStone, BreakableStoneData>(ObjectType::BreakableStone);
    AddObjectFactory<JumpPoint, JumpPointData>(ObjectType::JumpPoint);
    AddObjectFactory<Turret, TurretData>(ObjectType::Turret);
    // The type is named `Boss` though the class is `BossBlock`. `EditableBoss` reads the same
    // record but builds another class.
    AddObjectFactory<BossBlock, BossBlockJsonData>(ObjectType::Boss);
    AddObjectFactory<EditableBoss, BossBlockJsonData>(ObjectType::EditableBoss);
    // A skinned kind wraps the logic class of the plain one, yet has a type and an entry of its
    // own: registering `Block` does not register this.
    AddObjectFactory<Skinned<Block>, CustomSkinBlockData>(ObjectType::CustomSkinBlock);
    AddObjectFactory<Skinned<Damager, EmptySkinName::Reloads>, CustomSkinDamagerBlockData>(
        ObjectType::CustomSkinDamager);
    AddObjectFactory<Skinned<Decoration>, CustomSkinDecorateData>(ObjectType::CustomSkinDecoration);
    AddObjectFactory<Skinned<GiantBlock, EmptySkinName::Reloads>, CustomSkinGiantBlockData>(
        ObjectType::CustomSkinGiantBlock);
    AddObjectFactory<Skinned<Spring, EmptySkinName::Reloads>, CustomSkinSpringBlockData>(
        ObjectType::CustomSkinSpringBlock);
    AddObjectFactory<Skinned<Reward, EmptySkinName::Reloads>, CustomSkinRewardBlockData>(
        ObjectType::CustomSkinRewardBlock);
    AddObjectFactory<Skinned<Platform>, CustomSkinPlatformBlockData>(ObjectType::CustomSkinPlatformBlock);
    AddObjectFactory<Skinned<Enemy>, CustomSkinEnemyData>(ObjectType::CustomSkinEnemy);
    // The one registration that passes a third argument to `Skinned`; a line copied from its
    // neighbours would lose it.
    AddObjectFactory<Skinned<DamageBlock, EmptySkinName::Reloads, true>, CustomSkinDamageBlockData>(
        ObjectType::CustomSkinDamageBlock);
    // Reads the same record as the skinned `Block` and the skinned `Flamethrower`, so a change to
    // `CustomSkinBlockData` reaches all three.
    AddObjectFactory<Skinned<BreakableStone>, CustomSkinBlockData>(ObjectType::CustomSkinBreakableStone);
    AddObjectFactory<Skinned<Flamethrower, EmptySkinName::Reloads>, CustomSkinBlockData>(
        ObjectType::CustomSkinFlamethrower);
    AddObjectFactory<CustomSkinBoss, CustomSkinBossData>(ObjectType::CustomSkinBoss);
    AddObjectFactory<ZemBlock, ZemBlockData>(ObjectType::ZemBlock);
    // A group is built like any other kind. The manager then lists its members too, each under the
    // kind of its own source.
    AddObjectFactory<GroupBlock, GroupBlockData>(ObjectType::GroupBlock);
    AddObjectFactory<FlyEntry, FlyEntryData>(ObjectType::FlyEntry);
    AddObjectFactory<HumanEntry, HumanEntryData>(ObjectType::HumanEntry);
    AddObjectFactory<CombatEntry, CombatEntryData>(ObjectType::CombatEntry);
    AddObjectFactory<CombatExit, CombatExitData>(ObjectType::CombatExit);
    AddObjectFactory<ShootoutModeEntry, ShootoutModeEntryData>(ObjectType::ShootoutModeEntry);
    AddObjectFactory<Pickaxe, CollidableObjectData>(ObjectType::Pickaxe);
    AddObjectFactory<BeatBlock, BeatData>(ObjectType::BeatBlock);
    AddObjectFactory<SuperSpring, SuperSpringData>(ObjectType::SuperSpring);
    AddObjectFactory<ReviveCheckPoint, CollidableObjectData>(ObjectType::ReviveCheckPoint);
    AddObjectFactory<AttackEffectBlock, CollidableObjectData>(ObjectType::AttackEffect);
    AddObjectFactory<CollectableBlock, CollectableBlockData>(ObjectType::CollectableBlock);
    AddObjectFactory<ContinuousBlock, ContinuousBlockData>(ObjectType::ContinuousBlock);
    AddObjectFactory<SuperContinuousBlock, SuperContinuousBlockData>(ObjectType::SuperContinuousBlock);
    AddObjectFactory<SuperContinuousBlockController, SuperContinuousBlockControllerData>(
        ObjectType::SuperContinuousBlockController);
    AddObjectFactory<CustomBlock, CustomBlockData>(ObjectType::CustomBlock);
    AddObjectFactory<CustomSymbolBlock, CustomSymbolBlockData>(ObjectType::CustomSymbolBlock);
    AddObjectFactory<Platform, PlatformData>(ObjectType::Platform);
    AddObjectFactory<UpDownPlatform, UpDownPlatformData>(ObjectType::UpDownPlatform);
    // Shares `PlatformData` with `Platform`, so a new field there is read for both.
    AddObjectFactory<PlatformV2, PlatformData>(ObjectType::PlatformV2);
    AddObjectFactory<FloatingPlatform, FloatingPlatformData>(ObjectType::FloatingPlatform);
    AddObjectFactory<EditablePlatform, EditablePlatformData>(ObjectType::EditablePlatform);
    AddObjectFactory<StretchableWall, StretchableWallData>(ObjectType::StretchableWall);
    AddObjectFactory<Rope, RopeData>(ObjectType::Rope);
    AddObjectFactory<OnewayDoor, OnewayDoorData>(ObjectType::OnewayDoor);
    AddObjectFactory<Portal, PortalData>(ObjectType::Portal);
    AddObjectFactory<PortalWithKey, PortalWithKeyData>(ObjectType::PortalWithKey);
    AddObjectFactory<Key, KeyData>(ObjectType::Key);
    AddObjectFactory<ColorBlock, ColorBlockData>(ObjectType::ColorBlock);
    AddObjectFactory<SpeedBlock, SpeedBlockData>(ObjectType::SpeedBlock);
    AddObjectFactory<Shake, ShakeData>(ObjectType::Shake);
    AddObjectFactory<SoundTrigger, SoundTriggerData>(ObjectType::SoundTrigger);
    AddObjectFactory<Voice, VoiceData>(ObjectType::Voice);
    AddObjectFactory<CameraZoomingBlock, CameraZoomingBlockData>(ObjectType::CameraZoomingBlock);
    // The three text kinds read one record and differ only in the class that is built. The last is
    // registered as `TriggerText`, without the `Block` of its class name.
    AddObjectFactory<TextBlock, TextBlockData>(ObjectType::TextBlock);
    AddObjectFactory<BottomTextBlock, TextBlockData>(ObjectType::BottomTextBlock);
    AddObjectFactory<TriggerTextBlock, TextBlockData>(ObjectType::TriggerText);
    AddObjectFactory<DecoDirection, DecoDirectionData>(ObjectType::DecoDirection);
    // `ObjectType::Other` has no entry, so the manager's answer for an unknown source ends as a
    // dropped object. A new kind without a line here ends the same way.
    AddObjectFactory<Twinkle, TwinkleData>(ObjectType::Twinkle);
}

} // namespace Script
