/*
 * Turns the player's captured groups and the groups of bought items into palette entries. Each
 * page builds a record per group, and ShowGroup shows it and files its blocks in _groups under the
 * entry, where RequestFor finds them when the entry is picked. ReloadData empties _groups before
 * it fills it again. The number in a record is what Delete works from, so numbering and deletion
 * have to agree.
 */
#include "editor/palette/GroupHandles.h"

#include "editor/palette/ConstDataPageID.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"

namespace Script {
namespace {

constexpr int kGroupsPerItem = PlayerShopUserData::kGroupsPerItem;

Ptr<PlayerShopUserData> ReadPurchases() {
    return LocalStorageManager::GetInstance()->GetUserData<PlayerShopUserData>(
        LocalStorageFileName::PlayerShopFile);
}

} // namespace

void SourceGroupHandle::ShowGroup(const Record& record, const BlockRecords& blocks) {
    record->levelMode = LevelModeSupport::Parkour | LevelModeSupport::Free | LevelModeSupport::Shooter;
    _groups.Set(Show(record), blocks);
}

PCResourceDragItemEvent SourceGroupHandle::RequestFor(const Entry& entry) const {
    // A group is drawn from its records alone: the number in the request only names the entry.
    PCResourceDragItemEvent request(static_cast<int>(entry->ItemData()->SrcId), entry->IsSelected(),
                                    _groups.At(entry), {});
    // The request carries a list of block records rather than one source, hence the multiple draw
    // mode.
    request.DrawMode = BlockDrawMode::Multiple;
    return request;
}

void SourceLibraryHandle::ReloadData() {
    _groups.clear();
    _groupBlockUserData = LocalStorageManager::GetInstance()->GetUserData<GroupBlockUserData>(
        LocalStorageFileName::GroupBlockDataFile);
    // Delete looks groups up in this list by number, so it must change only together with the
    // records made below.
    _listed = _groupBlockUserData->GroupItemList;
    for (int number = 1; const Ptr<GroupBlockUserDataItem>& group : _listed) {
        const auto record = Make<EditSourcePageItemData>();
        record->SrcId = number++;
        record->PageId = ConstDataPageID::LIBRARIES;
        record->PageName = "库";
        record->Thumb = group->Thumb;
        record->Info = "库块";
        record->NameKey = "palette_library_group";
        record->DescriptionKey = "palette_library_group_about";
        ShowGroup(record, group->BlockList);
    }
}

// Numbers start at 1 and the list at 0, so group 3 is _listed[2].
void SourceLibraryHandle::Delete(Record record) { _groupBlockUserData->Delete(_listed[record->SrcId - 1]); }

// The flag is set before the page is filled, and a direct ReloadData neither reads nor sets it.
void SourcePlayerShopHandle::LoadData() {
    if (!std::exchange(_isLoad, true)) ReloadData();
}

void SourcePlayerShopHandle::ReloadData() {
    _groups.clear();
    for (const Ptr<PlayerShopUserDataItem>& item : ReadPurchases()->GetList())
        for (int index = 0; index < item->Groups.Count(); ++index) {
            const auto record = Make<EditSourcePageItemData>();
            // Dividing by kGroupsPerItem gives the item back, as long as the index stays below it.
            // With k for that constant, the second group of item 3 is 3k + 1.
            record->SrcId = item->Id * kGroupsPerItem + index;
            record->PageId = ConstDataPageID::STORE_PAGE_ID;
            record->PageName = record->Info = "玩家商店";
            record->Thumb = item->Groups[index]->Thumb;
            record->playerShopLock = item->playerShopLock;
            record->NameKey = "palette_bought_group";
            record->DescriptionKey = "palette_bought_group_about";
            ShowGroup(record, item->Groups[index]->BlockList);
        }
}

// Saves the deletion first, then brings the page's numbers in line with the stored list. If group
// 3k + 1 goes, 3k + 2 becomes 3k + 1, while 4k belongs to the next item and stays.
void SourcePlayerShopHandle::Delete(Record record) {
    const std::int64_t deleted = record->SrcId;
    const Ptr<PlayerShopUserData> purchases = ReadPurchases();
    purchases->Delete(deleted);
    LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::PlayerShopFile, purchases);

    Entry gone;
    for (const Entry& entry : _groups.Keys()) {
        // A reference, so that the decrement below changes the entry's own record.
        std::int64_t& srcId = entry->ItemData()->SrcId;
        if (srcId == deleted)
            gone = entry;
        else if (srcId > deleted && srcId / kGroupsPerItem == deleted / kGroupsPerItem)
            --srcId; // The item's later groups have moved up.
    }
    // The entry leaves the map before it is emptied, since the loop above reads the record of each
    // key.
    if (_groups.Remove(gone)) gone->Reset();
}

} // namespace Script
