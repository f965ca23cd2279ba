/*
 * Builds the records that the shop's pages share and offers the helpers that show them. FromGoods
 * joins a goods row with the row of its item, and OwnedRoleRecords uses it to turn owned ids into
 * role records. ShowThumb and Translated are what the item views call to put a record on screen.
 */
#include "economy/shop/ShopItemData.h"

#include "economy/shop/ShopModule.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/ItemConfigData.h"
#include "shell/config/tables/ShopGoodsConfigData.h"

namespace Script {

Ptr<IShopItemData> ShopItemData::FromGoods(const ShopGoodsConfigItem& goods) {
    const auto record = Make<ShopItemData>();
    record->GoodsId = goods.GoodsId;
    record->ItemId = goods.ItemId;
    record->ThumbPath = GameConfigData::GetImageRootPath("shop/" + goods.ImgPath);
    record->Name = goods.ItemName;
    record->CoinPrice = goods.CoinPrice;
    record->DiamondPrice = goods.DiamondPrice;
    record->RMBPrice = goods.RMBRPrice;
    record->Num = goods.Num;
    record->LimitNum = goods.LimitNum;
    record->DisNum = goods.DisNum;
    record->Desc = goods.Des;
    record->IsCanFit = goods.IsCanFit;
    record->ShopTypes = goods.ShopTypes;
    // The model and slot fields come from the item table. If the item has no row there, the record
    // is still returned, with an empty `ModelPath` and `SlotName`, an `ItemType` of 0 and
    // `NeedSlot` false.
    const auto items =
        DataConfigManager::GetInstance()->GetConfigData<ItemConfigData>(ConfigDataName::ItemData);
    if (const Ptr<ItemData> item = items->GetItemDataById(goods.ItemId)) {
        record->ModelPath = item->ResPath;
        record->ItemType = item->TypeID;
        record->NeedSlot = item->NeedSlot;
        record->SlotName = item->SlotName;
    }
    return record;
}

// An id given twice yields two records. For 510002, 520011 the second is dropped by IsRole before
// any lookup, as it lies outside 510000 to 519999. `isHas` stays false on these records, although
// their roles are owned.
ShopItems OwnedRoleRecords(const List<int>& ownedIds) {
    const auto goods =
        DataConfigManager::GetInstance()->GetConfigData<ShopGoodsConfigData>(ConfigDataName::ShopGoods);
    ShopItems records;
    for (const int id : ownedIds)
        if (ShopModule::IsRole(id))
            if (const Ptr<ShopGoodsConfigItem> row = goods->GetShopRoleDataByItemId(id))
                records.push_back(ShopItemData::FromGoods(*row));
    return records;
}

// The rectangle is read once, at the call, so the image should have its size by then.
void ShowThumb(engine::Image& image, const IShopItemData& data) {
    image.SetSprite(ResourceModule::CreateUISprite(data.ThumbPath, image.Rectangle().LocalRect()));
}

std::string Translated(const std::string& term) { return engine::Localization::Translate(term); }

} // namespace Script
