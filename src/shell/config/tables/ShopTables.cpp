/*
 * Describes the shop's row types and tables to the engine's type system by pairing names with
 * members, and builds the lookup indexes of the tables. A table registers just its row list; the
 * index beside it is derived data that OnAfterDeserialize fills from that list, so lookups depend
 * on that call having run. The tables differ in how they treat a repeated key: goods indexed by
 * ItemId refuse it, items and diamond exchanges keep the first row, and shop pages gather such
 * rows together.
 */
#include "shell/config/tables/DiamondExchangeConfigData.h"
#include "shell/config/tables/ItemConfigData.h"
#include "shell/config/tables/OfficialGoodsConfig.h"
#include "shell/config/tables/ShopConfigData.h"
#include "shell/config/tables/ShopGoodsConfigData.h"

namespace Script {

// A new member of the row needs its own line here to be part of the description. ShopTypes decides
// which list AddItem picks.
void ShopGoodsConfigItem::Describe(engine::Type<ShopGoodsConfigItem>& type) {
    type.Field("GoodsId", &ShopGoodsConfigItem::GoodsId)
        .Field("ItemId", &ShopGoodsConfigItem::ItemId)
        .Field("ImgPath", &ShopGoodsConfigItem::ImgPath)
        .Field("ModelPath", &ShopGoodsConfigItem::ModelPath)
        .Field("ItemType", &ShopGoodsConfigItem::ItemType)
        .Field("ItemName", &ShopGoodsConfigItem::ItemName)
        .Field("CoinPrice", &ShopGoodsConfigItem::CoinPrice)
        .Field("DiamondPrice", &ShopGoodsConfigItem::DiamondPrice)
        .Field("RMBRPrice", &ShopGoodsConfigItem::RMBRPrice)
        .Field("Num", &ShopGoodsConfigItem::Num)
        .Field("LimitNum", &ShopGoodsConfigItem::LimitNum)
        .Field("DisNum", &ShopGoodsConfigItem::DisNum)
        .Field("Des", &ShopGoodsConfigItem::Des)
        .Field("IsCanFit", &ShopGoodsConfigItem::IsCanFit)
        .Field("NeedSlot", &ShopGoodsConfigItem::NeedSlot)
        .Field("SlotName", &ShopGoodsConfigItem::SlotName)
        .Field("ShopTypes", &ShopGoodsConfigItem::ShopTypes)
        .Field("Pose", &ShopGoodsConfigItem::Pose);
}

// The four dictionaries are left out because OnAfterDeserialize can derive them from these lists.
void ShopGoodsConfigData::Describe(engine::Type<ShopGoodsConfigData>& type) {
    type.Field("_shopRoleList", &ShopGoodsConfigData::_shopRoleList)
        .Field("_shopClothesList", &ShopGoodsConfigData::_shopClothesList)
        .Field("_shopCoinList", &ShopGoodsConfigData::_shopCoinList)
        .Field("_shopDiamondList", &ShopGoodsConfigData::_shopDiamondList);
}

// Each list gets its own index, so an ItemId has to be unique within one list but may appear in
// several. For example, item 12 can stand in both the role list and the coin list, while two rows
// for item 12 in the coin list make the indexing fail.
void ShopGoodsConfigData::OnAfterDeserialize() {
    IndexRows(_shopRoleDictionary, _shopRoleList, &ShopGoodsConfigItem::ItemId, OnDuplicate::Fail);
    IndexRows(_shopClothesDictionary, _shopClothesList, &ShopGoodsConfigItem::ItemId, OnDuplicate::Fail);
    IndexRows(_shopCoinDictionary, _shopCoinList, &ShopGoodsConfigItem::ItemId, OnDuplicate::Fail);
    IndexRows(_shopDiamondDictionary, _shopDiamondList, &ShopGoodsConfigItem::ItemId, OnDuplicate::Fail);
}

// The row's own ShopTypes picks the list, so it must be set before the call, and the item must not
// be null. Lookups by item id miss the new row until OnAfterDeserialize indexes the lists again.
void ShopGoodsConfigData::AddItem(const Ptr<ShopGoodsConfigItem>& item) {
    switch (item->ShopTypes) {
    case ShopType::Role: _shopRoleList.push_back(item); break;
    case ShopType::clothes: _shopClothesList.push_back(item); break;
    case ShopType::Coin: _shopCoinList.push_back(item); break;
    case ShopType::Diamond: _shopDiamondList.push_back(item); break;
    // Official goods have no list in this table, so such a row is dropped without an error.
    case ShopType::OfficialRes: break;
    }
}

void ItemData::Describe(engine::Type<ItemData>& type) {
    type.Field("Id", &ItemData::Id)
        .Field("IconPath", &ItemData::IconPath)
        .Field("ResPath", &ItemData::ResPath)
        .Field("TypeID", &ItemData::TypeID)
        .Field("Name", &ItemData::Name)
        .Field("Des", &ItemData::Des)
        .Field("NeedSlot", &ItemData::NeedSlot)
        .Field("SlotName", &ItemData::SlotName);
}

void ItemConfigData::Describe(engine::Type<ItemConfigData>& type) {
    type.Field("datas", &ItemConfigData::datas);
}

// A repeated Id is tolerated here: the earlier row wins the lookup, and the later one can be
// reached through datas alone. The order of the rows therefore matters when two share an Id.
void ItemConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &ItemData::Id, OnDuplicate::KeepFirst);
}

// Close to the shop goods row, but with Discount and packageID in place of DisNum, and without the
// fitting, slot and pose members.
void OfficialGoods::Describe(engine::Type<OfficialGoods>& type) {
    type.Field("GoodsId", &OfficialGoods::GoodsId)
        .Field("ItemId", &OfficialGoods::ItemId)
        .Field("ImgPath", &OfficialGoods::ImgPath)
        .Field("ModelPath", &OfficialGoods::ModelPath)
        .Field("ItemType", &OfficialGoods::ItemType)
        .Field("ItemName", &OfficialGoods::ItemName)
        .Field("CoinPrice", &OfficialGoods::CoinPrice)
        .Field("DiamondPrice", &OfficialGoods::DiamondPrice)
        .Field("RMBRPrice", &OfficialGoods::RMBRPrice)
        .Field("Num", &OfficialGoods::Num)
        .Field("LimitNum", &OfficialGoods::LimitNum)
        .Field("Discount", &OfficialGoods::Discount)
        .Field("Des", &OfficialGoods::Des)
        .Field("ShopTypes", &OfficialGoods::ShopTypes)
        .Field("packageID", &OfficialGoods::packageID);
}

void OfficialGoodsConfig::Describe(engine::Type<OfficialGoodsConfig>& type) {
    type.Field("goodsList", &OfficialGoodsConfig::goodsList);
}

// Keyed by ItemId and not by GoodsId, so two offers for the same item cannot stand side by side in
// goodsList.
void OfficialGoodsConfig::OnAfterDeserialize() {
    IndexRows(_goodsDict, goodsList, &OfficialGoods::ItemId, OnDuplicate::Fail);
}

void ShopConfigItem::Describe(engine::Type<ShopConfigItem>& type) {
    type.Field("PageId", &ShopConfigItem::PageId)
        .Field("PageName", &ShopConfigItem::PageName)
        .Field("ShopGoodsId", &ShopConfigItem::ShopGoodsId)
        .Field("Thumb", &ShopConfigItem::Thumb);
}

// Here the row's key is named Id and the coin price GoldPrice, unlike GoodsId and CoinPrice in
// ShopGoodsConfigItem, so the two descriptions are not interchangeable.
void ShopPartsConfigItem::Describe(engine::Type<ShopPartsConfigItem>& type) {
    type.Field("Id", &ShopPartsConfigItem::Id)
        .Field("ItemId", &ShopPartsConfigItem::ItemId)
        .Field("ImgPath", &ShopPartsConfigItem::ImgPath)
        .Field("ModelPath", &ShopPartsConfigItem::ModelPath)
        .Field("ItemType", &ShopPartsConfigItem::ItemType)
        .Field("ItemName", &ShopPartsConfigItem::ItemName)
        .Field("GoldPrice", &ShopPartsConfigItem::GoldPrice)
        .Field("DiamondPrice", &ShopPartsConfigItem::DiamondPrice)
        .Field("RMBRPrice", &ShopPartsConfigItem::RMBRPrice)
        .Field("Num", &ShopPartsConfigItem::Num)
        .Field("LimitNum", &ShopPartsConfigItem::LimitNum)
        .Field("DisNum", &ShopPartsConfigItem::DisNum)
        .Field("Des", &ShopPartsConfigItem::Des)
        .Field("IsCanFit", &ShopPartsConfigItem::IsCanFit)
        .Field("NeedSlot", &ShopPartsConfigItem::NeedSlot)
        .Field("SlotName", &ShopPartsConfigItem::SlotName);
}

void ShopConfigData::Describe(engine::Type<ShopConfigData>& type) {
    type.Field("_shopItemList", &ShopConfigData::_shopItemList);
}

// Groups the flat rows by PageId in one pass. Rows (1, "A"), (2, "B"), (1, "C") give page 1 with
// two items and the name "C", and page 2 with one item and the name "B".
void ShopConfigData::OnAfterDeserialize() {
    // Without this, a second run would append every item to its page again.
    _shopPageDictionary.clear();
    for (const Ptr<ShopConfigItem>& item : _shopItemList) {
        // Held by reference, so the page made on the next line is stored in the dictionary itself.
        // The pointer is null the first time a PageId turns up.
        Ptr<ShopConfigPageItem>& page = _shopPageDictionary.GetOrAdd(item->PageId);
        if (!page) page = Make<ShopConfigPageItem>();
        page->PageId = item->PageId;
        page->PageName = item->PageName;
        page->ItemList.push_back(item);
    }
}

void DiamondExchangeItem::Describe(engine::Type<DiamondExchangeItem>& type) {
    type.Field("Id", &DiamondExchangeItem::Id)
        .Field("Diamonds", &DiamondExchangeItem::Diamonds)
        .Field("TokenPoints", &DiamondExchangeItem::TokenPoints);
}

void DiamondExchangeConfigData::Describe(engine::Type<DiamondExchangeConfigData>& type) {
    type.Field("datas", &DiamondExchangeConfigData::datas);
}

// Of several rows with the same Id, the first one answers lookups.
void DiamondExchangeConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &DiamondExchangeItem::Id, OnDuplicate::KeepFirst);
}

} // namespace Script
