#include "objects/logic/BeatBlock.h"
#include "objects/logic/Breakables.h"
#include "objects/logic/CollectableBlock.h"
#include "objects/logic/Damager.h"
#include "objects/logic/Enemy.h"
#include "objects/logic/Flamethrower.h"
#include "objects/logic/GiantBlock.h"
#include "objects/logic/ModeEntries.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "objects/logic/Reward.h"
#include "objects/logic/Springs.h"
#include "objects/logic/Turret.h"
#include "objects/logic/boss/BossBlock.h"
#include "objects/model/Block.h"
#include "objects/model/ObjectFactory.h"
#include "objects/model/records/RoleRecords.h"
#include "objects/model/records/SkinRecords.h"
#include "objects/model/records/TriggerRecords.h"

namespace Script {

void ObjectFactory::RegisterObject() {
    AddObjectFactory<Block, BlockData>(ObjectType::Block);
    AddObjectFactory<Decoration, EditObjectData>(ObjectType::Decoration);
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
    AddObjectFactory<BossBlock, BossBlockJsonData>(ObjectType::Boss);
    AddObjectFactory<EditableBoss, BossBlockJsonData>(ObjectType::EditableBoss);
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
}

} // namespace Script
