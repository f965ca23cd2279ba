/*
 * Binds the fields of the editor's tables to their names and, once a table is loaded, builds the
 * lookups that its getters read. Each `OnAfterDeserialize` must therefore run before the getters
 * that use its index, and must run again if the rows change. Two lookups work differently: the
 * palette's index by source id is built at the first search, and the custom sources are filtered
 * by kind on every call. Indexes and lists share the row objects, so a change to a row shows in
 * both.
 */
#include "shell/config/GameConfigData.h"
#include "shell/config/SourceNames.h"
#include "shell/config/tables/CustomEditSourceListData.h"
#include "shell/config/tables/CustomModelListConfigData.h"
#include "shell/config/tables/CustomSkinCompressCoefficientData.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/EditSourcePageListData.h"

namespace Script {

// `parameters` is left out because it exists only while the palette runs and is no part of the
// table.
void EditSourcePageItemData::Describe(engine::Type<EditSourcePageItemData>& type) {
    type.Field("PageId", &EditSourcePageItemData::PageId)
        .Field("PageName", &EditSourcePageItemData::PageName)
        .Field("type", &EditSourcePageItemData::type)
        .Field("SrcId", &EditSourcePageItemData::SrcId)
        .Field("playerShopLock", &EditSourcePageItemData::playerShopLock)
        .Field("Thumb", &EditSourcePageItemData::Thumb)
        .Field("PickType", &EditSourcePageItemData::PickType)
        .Field("Info", &EditSourcePageItemData::Info)
        .Field("NameKey", &EditSourcePageItemData::NameKey)
        .Field("DescriptionKey", &EditSourcePageItemData::DescriptionKey)
        .Field("PickKey", &EditSourcePageItemData::PickKey)
        .Field("Unselect", &EditSourcePageItemData::Unselect)
        .Field("levelMode", &EditSourcePageItemData::levelMode);
}

void EditSourcePageData::Describe(engine::Type<EditSourcePageData>& type) {
    type.Field("PageId", &EditSourcePageData::PageId)
        .Field("PageName", &EditSourcePageData::PageName)
        .Field("Data", &EditSourcePageData::Data);
}

void EditSourcePageListData::Describe(engine::Type<EditSourcePageListData>& type) {
    type.Field("storePages", &EditSourcePageListData::storePages)
        .Field("SourceList", &EditSourcePageListData::SourceList);
}

std::string EditSourcePageItemData::ThumbPath() const {
    return GameConfigData::GetImageRootPath("") + JoinPath("thumb", Thumb);
}

// Turns the flat list into pages, keeping the entries of a page in list order. Entries with the
// page ids 3, 1, 3 give page 3 with two entries, then page 1 with one.
void EditSourcePageListData::OnAfterDeserialize() {
    // Without this, a second load would append to the pages of the first.
    _pageList.clear();
    for (const Ptr<EditSourcePageItemData>& entry : SourceList) {
        // A reference to the slot in the index, so that assigning to `page` below stores the new
        // page there. A slot just added holds null, which marks the first entry of a page.
        Ptr<EditSourcePageData>& page = _pageList.GetOrAdd(entry->PageId);
        if (!page) {
            page = Make<EditSourcePageData>();
            page->PageId = entry->PageId;
            // The first entry names the page; a different `PageName` on a later entry of the same
            // page has no effect.
            page->PageName = entry->PageName;
        }
        page->Data.push_back(entry);
    }
}

// Follows the order of the page index. Pages 3, 1 and 8 with `storePages` holding 8 give 3, 1.
List<int> EditSourcePageListData::GetPageNumList() const {
    List<int> ids;
    for (const auto& [id, page] : _pageList)
        if (!storePages.Contains(id)) ids.push_back(id);
    return ids;
}

// Not const, because the first call builds and stores the index. A source id may stand on several
// pages, and one entry has to be picked for it.
Ptr<EditSourcePageItemData> EditSourcePageListData::FindItemData(int id) {
    // An empty optional means that nothing has been searched yet. An index built from an empty
    // list still counts as built, so later calls do not repeat the work.
    if (!_items)
        IndexRows(_items.emplace(), SourceList, &EditSourcePageItemData::SrcId, OnDuplicate::KeepLast);
    return _items->ValueOr(id);
}

void EditSourceItemData::Describe(engine::Type<EditSourceItemData>& type) {
    type.Field("SrcId", &EditSourceItemData::SrcId)
        .Field("Description", &EditSourceItemData::Description)
        .Field("Type", &EditSourceItemData::Type)
        .Field("ConfigData", &EditSourceItemData::ConfigData)
        .Field("LimitCount", &EditSourceItemData::LimitCount);
}

void EditSourceListData::Describe(engine::Type<EditSourceListData>& type) {
    type.Field("SourceList", &EditSourceListData::SourceList);
}

void EditSourceListData::OnAfterDeserialize() {
    // Rows that repeat a source id stay in `SourceList`, but the lookup by id finds the first of
    // them.
    IndexRows(_dataDictionary, SourceList, &EditSourceItemData::SrcId, OnDuplicate::KeepFirst);
}

void CustomEditSourceItemData::Describe(engine::Type<CustomEditSourceItemData>& type) {
    type.Field("SourceType", &CustomEditSourceItemData::SourceType)
        .Field("Description", &CustomEditSourceItemData::Description)
        .Field("SrcId", &CustomEditSourceItemData::SrcId)
        .Field("Thumb", &CustomEditSourceItemData::Thumb);
}

void CustomEditSourceListData::Describe(engine::Type<CustomEditSourceListData>& type) {
    type.Field("SourceList", &CustomEditSourceListData::SourceList);
}

void CustomEditSourceListData::OnAfterDeserialize() {
    // A repeated source id is an error here, unlike in `EditSourceListData`, where the first row
    // wins.
    IndexRows(_sourceDictionary, SourceList, &CustomEditSourceItemData::SrcId, OnDuplicate::Fail);
}

List<Ptr<CustomEditSourceItemData>>
CustomEditSourceListData::GetEditSourceItemDatasByType(CustomEditSourceType sourceType) const {
    // Copies the list of pointers, so that the erasing below leaves `SourceList` whole. The rows
    // keep their order.
    List<Ptr<CustomEditSourceItemData>> rows = SourceList;
    std::erase_if(rows, [=](const auto& row) { return row->SourceType != sourceType; });
    return rows;
}

void CustomModelItem::Describe(engine::Type<CustomModelItem>& type) {
    type.Field("id", &CustomModelItem::id)
        .Field("type", &CustomModelItem::type)
        .Field("name", &CustomModelItem::name)
        .Field("width", &CustomModelItem::width)
        .Field("height", &CustomModelItem::height)
        .Field("frameWidth", &CustomModelItem::frameWidth)
        .Field("offsetX", &CustomModelItem::offsetX)
        .Field("offsetY", &CustomModelItem::offsetY)
        .Field("icon", &CustomModelItem::icon)
        .Field("frame", &CustomModelItem::frame)
        .Field("relativeId", &CustomModelItem::relativeId)
        .Field("mask", &CustomModelItem::mask)
        .Field("matte", &CustomModelItem::matte)
        .Field("isAllowUse", &CustomModelItem::isAllowUse)
        .Field("levelMode", &CustomModelItem::levelMode);
}

void CustomModelListConfigData::Describe(engine::Type<CustomModelListConfigData>& type) {
    type.Field("datas", &CustomModelListConfigData::datas);
}

// Icons lie under `thumb/`, while the frame, mask and matte below lie under `custom/`.
std::string CustomModelItem::IconPath() const { return GameConfigData::GetImageRootPath("thumb/" + icon); }
std::string CustomModelItem::FramePath() const { return GameConfigData::GetImageRootPath("custom/" + frame); }
std::string CustomModelItem::MashPath() const { return GameConfigData::GetImageRootPath("custom/" + mask); }
std::string CustomModelItem::MattePath() const { return GameConfigData::GetImageRootPath("custom/" + matte); }
std::string CustomModelItem::Size() const {
    return SizeInCells(static_cast<float>(width), static_cast<float>(height));
}

// The two indexes treat a repeated id differently. If two rows have id 5, `GetDataById(5)` gives
// the first, yet both appear in the lists by type.
void CustomModelListConfigData::OnAfterDeserialize() {
    IndexRows(_byId, datas, &CustomModelItem::id, OnDuplicate::KeepFirst);
    // `GetOrAdd` below appends to whatever list a type already has, so rows would double on a
    // second load without this.
    _byType.clear();
    for (const Ptr<CustomModelItem>& row : datas) _byType.GetOrAdd(row->type).push_back(row);
}

void CustomSkinCompressCoefficient::Describe(engine::Type<CustomSkinCompressCoefficient>& type) {
    type.Field("size", &CustomSkinCompressCoefficient::size)
        .Field("coefficient", &CustomSkinCompressCoefficient::coefficient);
}

// `minCoefficient` can come from the table as well as from the rows, so it is described like the
// list.
void CustomSkinCompressCoefficientData::Describe(engine::Type<CustomSkinCompressCoefficientData>& type) {
    type.Field("datas", &CustomSkinCompressCoefficientData::datas)
        .Field("minCoefficient", &CustomSkinCompressCoefficientData::minCoefficient);
}

// The minimum starts from the value that `minCoefficient` already has, so rows can lower it but
// not raise it. From the default, coefficients of 0.8 and 0.5 leave 0.5; with no rows it stays
// unchanged.
void CustomSkinCompressCoefficientData::OnAfterDeserialize() {
    IndexRows(_bySize, datas, &CustomSkinCompressCoefficient::size, OnDuplicate::KeepFirst);
    for (const auto& row : datas) minCoefficient = std::min(minCoefficient, row->coefficient);
}

float CustomSkinCompressCoefficientData::GetCoefficient(int size) const {
    // Null stands for an unlisted size. With rows for sizes 1 and 2 at 0.8 and 0.5, size 1 gives
    // 0.8 and size 9 falls back to 0.5.
    const Ptr<CustomSkinCompressCoefficient> row = _bySize.ValueOr(size);
    return row ? row->coefficient : minCoefficient;
}

} // namespace Script
