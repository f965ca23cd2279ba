#pragma once

#include "core/utils/Containers.h"
#include "shell/storage/UserStorageData.h"

namespace Script {

struct PlayerShopBlockGroupsData : Counted {
    /// A file in the account's image folder.
    NullableString Thumb;
    /// Each object's source id and record.
    List<UTuple<int, std::string>> BlockList;

    static void Describe(engine::Type<PlayerShopBlockGroupsData>& type);
};

struct PlayerShopUserDataItem : Counted {
    std::int64_t Id = 0;
    NullableString Thumb;
    bool playerShopLock = false;
    List<Ptr<PlayerShopBlockGroupsData>> Groups;

    static void Describe(engine::Type<PlayerShopUserDataItem>& type);
};

/// What the account has bought in the player shop.
class PlayerShopUserData : public UserStorageData {
public:
    /// A group's shop id is its item's id times this, plus its place in the item.
    static constexpr int kGroupsPerItem = 100;

    static void Describe(engine::Type<PlayerShopUserData>& type);

    bool HasItem(std::int64_t id) const { return _dataItems.Contains(id); }
    /// An item that is there already stays as it is.
    void AddItem(const Ptr<PlayerShopUserDataItem>& item) { _dataItems.TryAdd(item->Id, item); }
    List<Ptr<PlayerShopUserDataItem>> GetList() const;
    /// Drops one group with its thumbnail, and the item with its last group.
    void Delete(std::int64_t shopId);

private:
    Map<std::int64_t, Ptr<PlayerShopUserDataItem>> _dataItems;
};

} // namespace Script
