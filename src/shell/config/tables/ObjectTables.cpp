/*
 * Describes the object tables, indexes their loaded rows by source or item id, and answers the
 * lookups that need more than a plain search. The tables differ in how they take a repeated key:
 * those indexed with KeepFirst go on with the earlier row, while those with Fail treat the
 * repetition as an error in the data. List and index share the row objects, so an edit to a row in
 * place reaches both, but adding a row means touching both.
 */
#include "levels/LevelManager.h"
#include "shell/config/tables/BossConfigData.h"
#include "shell/config/tables/CollidableObjectConfigData.h"
#include "shell/config/tables/GameItemConfigData.h"
#include "shell/config/tables/ObjectTypeConfigData.h"
#include "shell/config/tables/PhysicConfigData.h"
#include "shell/config/tables/PlatformDirectionData.h"
#include "shell/config/tables/ResourcesConfigData.h"
#include "shell/config/tables/SuperContinuousControllerConfigData.h"
#include "shell/config/tables/TurretBulletConfigData.h"

namespace Script {

void ResourcesConfigData::Describe(engine::Type<ResourcesConfigData>& type) {
    type.Field("ObjectResourceItemDatas", &ResourcesConfigData::ObjectResourceItemDatas);
}

// Builds a new index on each call, so the result reflects the list as it is now, and a caller with
// many ids to look up does better to keep it than to call again.
RowIndex<int, ObjectResourceItemData> ResourcesConfigData::GetObjectResourceItemDatas() const {
    RowIndex<int, ObjectResourceItemData> index;
    IndexRows(index, ObjectResourceItemDatas, &ObjectResourceItemData::Id, OnDuplicate::Fail);
    return index;
}

void ColliderConfigInfo::Describe(engine::Type<ColliderConfigInfo>& type) {
    type.Field("SrcId", &ColliderConfigInfo::SrcId)
        .Field("ColliderSize", &ColliderConfigInfo::ColliderSize)
        .Field("ColliderCenter", &ColliderConfigInfo::ColliderCenter);
}

void CollidableObjectConfigData::Describe(engine::Type<CollidableObjectConfigData>& type) {
    type.Field("ColliderList", &CollidableObjectConfigData::ColliderList);
}

void CollidableObjectConfigData::OnAfterDeserialize() {
    IndexRows(_colliderDictionary, ColliderList, &ColliderConfigInfo::SrcId, OnDuplicate::KeepFirst);
}

// Adds a row or updates the one with the same SrcId; null is ignored. On an update the two values
// are copied into the present row, so whoever holds that row sees them and the passed object is
// not kept. On an insert the passed object itself becomes the row, and later changes to it show in
// the table.
void CollidableObjectConfigData::AddColliderInfo(const Ptr<ColliderConfigInfo>& configData) {
    if (!configData) return;
    if (const Ptr<ColliderConfigInfo> present = GetColliderData(configData->SrcId)) {
        present->ColliderCenter = configData->ColliderCenter;
        present->ColliderSize = configData->ColliderSize;
        return;
    }
    // The list is the registered member and the index is derived from it, so a new row has to go
    // into both to be found now and to remain part of the table's data.
    ColliderList.push_back(configData);
    _colliderDictionary.Add(configData->SrcId, configData);
}

void ObjectTypeConfigDataItem::Describe(engine::Type<ObjectTypeConfigDataItem>& type) {
    type.Field("SrcId", &ObjectTypeConfigDataItem::SrcId).Field("Type", &ObjectTypeConfigDataItem::Type);
}

void ObjectTypeConfigData::Describe(engine::Type<ObjectTypeConfigData>& type) {
    type.Field("ListItems", &ObjectTypeConfigData::ListItems);
}

void ObjectTypeConfigData::OnAfterDeserialize() {
    IndexRows(_index, ListItems, &ObjectTypeConfigDataItem::SrcId, OnDuplicate::KeepFirst);
}

// A listed row whose Type is Other gives the same answer as an id with no row.
ObjectType ObjectTypeConfigData::GeObjectType(int srcId) const {
    const Ptr<ObjectTypeConfigDataItem> row = _index.ValueOr(srcId);
    return row ? row->Type : ObjectType::Other;
}

void PhysicConfigItem::Describe(engine::Type<PhysicConfigItem>& type) {
    type.Field("SrcId", &PhysicConfigItem::SrcId).Field("ModeConfigList", &PhysicConfigItem::ModeConfigList);
}

void PhysicConfigData::Describe(engine::Type<PhysicConfigData>& type) {
    type.Field("ConfigItems", &PhysicConfigData::ConfigItems);
}

void PhysicConfigData::OnAfterDeserialize() {
    IndexRows(_index, ConfigItems, &PhysicConfigItem::SrcId, OnDuplicate::Fail);
}

// The mode's numeric value is the position in the row's list. A list of two entries answers for
// the values 0 and 1; for 2 the HasIndex test fails and the result is null, as it is for an id
// without a row.
Ptr<engine::Asset> PhysicConfigData::GetConfigData(int srcId, LevelMode mode) const {
    const Ptr<PhysicConfigItem> row = _index.ValueOr(srcId);
    const int index = static_cast<int>(mode);
    return row && row->ModeConfigList.HasIndex(index) ? row->ModeConfigList[index] : nullptr;
}

// The mode is read anew on each call, so a result kept across a change of mode may belong to the
// old one.
Ptr<engine::Asset> PhysicConfigData::GetConfigData(int srcId) const {
    return GetConfigData(srcId, LevelManager::GetInstance()->GetLevelMode());
}

void BossConfigItem::Describe(engine::Type<BossConfigItem>& type) {
    type.Field("SrcId", &BossConfigItem::SrcId).Field("Name", &BossConfigItem::Name);
}

void BossConfigData::Describe(engine::Type<BossConfigData>& type) {
    type.Field("BossList", &BossConfigData::BossList);
}

void BossConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, BossList, &BossConfigItem::SrcId, OnDuplicate::Fail);
}

void TurretBulletItemData::Describe(engine::Type<TurretBulletItemData>& type) {
    type.Field("Id", &TurretBulletItemData::Id)
        .Field("Name", &TurretBulletItemData::Name)
        .Field("Icon", &TurretBulletItemData::Icon)
        .Field("MaxCount", &TurretBulletItemData::MaxCount)
        .Field("Gravity", &TurretBulletItemData::Gravity)
        .Field("Desc", &TurretBulletItemData::Desc);
}

void TurretBulletConfigData::Describe(engine::Type<TurretBulletConfigData>& type) {
    type.Field("_list", &TurretBulletConfigData::_list);
}

void TurretBulletConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, _list, &TurretBulletItemData::Id, OnDuplicate::Fail);
}

void GameItemDataItem::Describe(engine::Type<GameItemDataItem>& type) {
    type.Field("Id", &GameItemDataItem::Id)
        .Field("ItemClass", &GameItemDataItem::ItemClass)
        .Field("ItemType", &GameItemDataItem::ItemType)
        .Field("Thumb", &GameItemDataItem::Thumb)
        .Field("CanReuse", &GameItemDataItem::CanReuse)
        .Field("LimitCount", &GameItemDataItem::LimitCount)
        .Field("SrcId", &GameItemDataItem::SrcId);
}

void GameItemConfigData::Describe(engine::Type<GameItemConfigData>& type) {
    type.Field("_list", &GameItemConfigData::_list);
}

// Indexed by the item's own Id, not by SrcId, which may repeat between items without failing the
// load.
void GameItemConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, _list, &GameItemDataItem::Id, OnDuplicate::Fail);
}

void SuperContinuousControllerData::Describe(engine::Type<SuperContinuousControllerData>& type) {
    type.Field("ControllerScrID", &SuperContinuousControllerData::ControllerScrID)
        .Field("BlockSrcID", &SuperContinuousControllerData::BlockSrcID)
        .Field("ControllerName", &SuperContinuousControllerData::ControllerName)
        .Field("Remarks", &SuperContinuousControllerData::Remarks);
}

void SuperContinuousControllerConfigData::Describe(engine::Type<SuperContinuousControllerConfigData>& type) {
    type.Field("datas", &SuperContinuousControllerConfigData::datas);
}

// Indexed by the controller's id alone; several controllers may name the same block.
void SuperContinuousControllerConfigData::OnAfterDeserialize() {
    IndexRows(_controller, datas, &SuperContinuousControllerData::ControllerScrID, OnDuplicate::KeepFirst);
}

// 0 means that the controller has no row, so a row whose BlockSrcID is 0 cannot be told from a
// missing one.
int SuperContinuousControllerConfigData::GetSourceIdByController(int id) const {
    const Ptr<SuperContinuousControllerData> row = GetDataByController(id);
    return row ? row->BlockSrcID : 0;
}

// The two lists are read with the same index, so they have to run in parallel: entry 2 of one
// belongs to entry 2 of the other.
void PlatformDirectionData::Describe(engine::Type<PlatformDirectionData>& type) {
    type.Field("PlatformDirectionList", &PlatformDirectionData::PlatformDirectionList)
        .Field("PlatformSrcList", &PlatformDirectionData::PlatformSrcList);
}

// Steps the caller's index in place and wraps it: with four directions, 2 becomes 3 and 3 becomes
// 0. The position lives with the caller, so one asset can serve many platforms. An empty list is
// refused first because a remainder by zero is undefined. Adding 1LL widens the sum, so the
// largest int does not overflow. The index should not be negative, since % keeps the sign.
void PlatformDirectionData::IncreaseIndex(int& index) const {
    if (PlatformDirectionList.empty()) engine::Fail("the platform has no directions");
    index = static_cast<int>((index + 1LL) % PlatformDirectionList.Count());
}

} // namespace Script
