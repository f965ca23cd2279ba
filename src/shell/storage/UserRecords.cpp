/*
 * Names the stored fields of several small user records and holds the little logic that they have.
 * After reading, the level list and the favorites rebuild a lookup from their stored rows. The
 * block groups and the shop items own thumbnail images, so their Delete methods remove the image
 * along with the entry. GroupBlockUserData saves itself after a deletion, while PlayerShopUserData
 * changes only the copy in memory.
 */
#include "shell/storage/AdventureLevelListUserData.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/HotKeyUserData.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/NoticeMessageReadUserData.h"
#include "shell/storage/PaletteUserData.h"
#include "shell/storage/PlayerControlUserData.h"
#include "shell/storage/PlayerShopUserData.h"
#include "shell/storage/UsedOneTimeData.h"

namespace Script {

void AdventureLevelListUserData::Describe(engine::Type<AdventureLevelListUserData>& type) {
    type.Field("Datas", &AdventureLevelListUserData::Datas);
}

void AdventureLevelListUserData::OnAfterDeserialize() {
    // The dictionary is not among the described fields, so it has to be built again from Datas
    // after each reading. Of two rows with the same Id, the lookup keeps the first.
    IndexRows(_datasDictionary, Datas, &AdventureLevelData::Id, OnDuplicate::KeepFirst);
}

void EditSourcePageListUserData::Describe(engine::Type<EditSourcePageListUserData>& type) {
    type.Field("EditDisplayMode", &EditSourcePageListUserData::EditDisplayMode)
        .Field("_pageList", &EditSourcePageListUserData::_pageList);
}

void FavoritesUserData::Describe(engine::Type<FavoritesUserData>& type) {
    type.Field("datas", &FavoritesUserData::datas);
}

// Gives the keys of the page map as a separate list, so the caller can change pages while going
// through it.
List<int> EditSourcePageListUserData::GetPageNumList() const {
    List<int> ids;
    for (const auto& [id, page] : _pageList) ids.push_back(id);
    return ids;
}

void FavoritesUserData::OnAfterDeserialize() {
    // Dics is derived from datas in the same way, by SrcId, and the first of two equal ids wins.
    IndexRows(Dics, datas, &EditSourcePageItemData::SrcId, OnDuplicate::KeepFirst);
}

void GroupBlockUserDataItem::Describe(engine::Type<GroupBlockUserDataItem>& type) {
    type.Field("BlockList", &GroupBlockUserDataItem::BlockList)
        .Field("Thumb", &GroupBlockUserDataItem::Thumb);
}

void GroupBlockUserData::Describe(engine::Type<GroupBlockUserData>& type) {
    type.Field("GroupItemList", &GroupBlockUserData::GroupItemList);
}

// Deletes only the thumbnail. The item stays in its list, which is why GroupBlockUserData::Delete
// takes it out first.
void GroupBlockUserDataItem::Delete() const { LocalStorageManager::GetInstance()->DeleteUserImage(Thumb); }

namespace {

/// What the record of an object that shows a custom picture names it by.
struct ShownPicture {
    NullableString ImagePath;

    static void Describe(engine::Type<ShownPicture>& type) {
        type.Field("ImagePath", &ShownPicture::ImagePath);
    }
};

} // namespace

// Collects the picture names from the members of all groups. The set holds a name once, however
// many members show that picture.
std::set<std::string> GroupBlockUserData::PictureNames() const {
    std::set<std::string> names;
    // A null group counts as one without members. The conditional yields a temporary list, which
    // the inner loop keeps alive until it ends.
    for (const Ptr<GroupBlockUserDataItem>& group : GroupItemList)
        for (const auto& [source, record] : group ? group->BlockList : List<UTuple<int, std::string>>()) {
            // The try block surrounds a single record, so one that cannot be read does not hide
            // the pictures of the members after it.
            try {
                // The name is copied into a string of its own, because the object read from the
                // record is gone after this statement. Members without a picture give an empty
                // name and are left out.
                if (const std::string name = engine::FromJsonText<ShownPicture>(record).ImagePath;
                    !name.empty())
                    names.insert(name);
            } catch (const std::exception&) {
                // A member that cannot be read shows nothing either.
            }
        }
    return names;
}

// Takes the pointer by value, so the item outlives its removal from the list and can still name
// its thumbnail. An item that is not in the list, such as one already deleted, causes neither an
// image deletion nor a save.
void GroupBlockUserData::Delete(Ptr<GroupBlockUserDataItem> item) {
    if (!GroupItemList.Remove(item)) return;
    item->Delete();
    LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::GroupBlockDataFile, this);
}

void HotKeyUserData::Describe(engine::Type<HotKeyUserData>& type) {
    type.Field("GameKeyLists", &HotKeyUserData::GameKeyLists)
        .Field("EditorKeyLists", &HotKeyUserData::EditorKeyLists)
        .Field("SystemKeyLists", &HotKeyUserData::SystemKeyLists);
}

void NoticeMessageSaveData::Describe(engine::Type<NoticeMessageSaveData>& type) {
    type.Field("title", &NoticeMessageSaveData::title).Field("content", &NoticeMessageSaveData::content);
}

void NoticeMessageReadUserData::Describe(engine::Type<NoticeMessageReadUserData>& type) {
    type.Field("noticeMessages", &NoticeMessageReadUserData::noticeMessages);
}

void PlayerControlUserData::Describe(engine::Type<PlayerControlUserData>& type) {
    type.Field("Mode", &PlayerControlUserData::Mode);
}

void UsedOneTimeData::Describe(engine::Type<UsedOneTimeData>& type) {
    type.Field("IsMusicUploadAgree", &UsedOneTimeData::IsMusicUploadAgree)
        .Field("TutorialJump", &UsedOneTimeData::TutorialJump)
        .Field("TutorialAttack", &UsedOneTimeData::TutorialAttack);
}

void PlayerShopBlockGroupsData::Describe(engine::Type<PlayerShopBlockGroupsData>& type) {
    type.Field("Thumb", &PlayerShopBlockGroupsData::Thumb)
        .Field("BlockList", &PlayerShopBlockGroupsData::BlockList);
}

void PlayerShopUserDataItem::Describe(engine::Type<PlayerShopUserDataItem>& type) {
    type.Field("Id", &PlayerShopUserDataItem::Id)
        .Field("Thumb", &PlayerShopUserDataItem::Thumb)
        .Field("playerShopLock", &PlayerShopUserDataItem::playerShopLock)
        .Field("Groups", &PlayerShopUserDataItem::Groups);
}

void PlayerShopUserData::Describe(engine::Type<PlayerShopUserData>& type) {
    type.Field("_dataItems", &PlayerShopUserData::_dataItems);
}

// The list is new but shares its items with the record, so a change to an item shows in both.
List<Ptr<PlayerShopUserDataItem>> PlayerShopUserData::GetList() const {
    List<Ptr<PlayerShopUserDataItem>> items;
    for (const auto& [id, item] : _dataItems) items.push_back(item);
    return items;
}

// Deletes one group of a shop item, together with its thumbnail. Does not save the record.
void PlayerShopUserData::Delete(std::int64_t shopId) {
    engine::Log::Info("Delete >>> shop group: {}", shopId);
    // A shop id packs the item's id and the place of the group in it. If kGroupsPerItem were 100,
    // shop id 4203 would mean item 42, place 3.
    const std::int64_t id = shopId / kGroupsPerItem;
    const int place = static_cast<int>(shopId % kGroupsPerItem);
    const Ptr<PlayerShopUserDataItem> item = _dataItems.ValueOr(id);
    if (!item) return;
    // The image goes first, since its name is lost once the group has been removed.
    LocalStorageManager::GetInstance()->DeleteUserImage(item->Groups[place]->Thumb);
    // Later groups move down one place, so shop ids worked out before this call no longer fit
    // them.
    item->Groups.RemoveAt(place);
    // An item goes with its last group, so GetList does not return one that this call has emptied.
    if (item->Groups.empty()) _dataItems.Remove(id);
}

} // namespace Script
