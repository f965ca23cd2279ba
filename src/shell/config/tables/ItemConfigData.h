#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct ItemData : Counted {
    int Id = 0;
    /// Below the image root.
    std::string IconPath;
    /// An outfit part, below the clothing folder.
    std::string ResPath;
    int TypeID = 0;
    std::string Name;
    std::string Des;
    /// Whether the part hangs on the slot of that name rather than being merged into the body.
    bool NeedSlot = false;
    std::string SlotName;

    static void Describe(engine::Type<ItemData>& type);
};

/// Everything that a player can own.
class ItemConfigData : public ConfigObject {
public:
    List<Ptr<ItemData>> datas;

    static void Describe(engine::Type<ItemConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<ItemData> GetItemDataById(int id) const { return _dictionary.ValueOr(id); }

private:
    RowIndex<int, ItemData> _dictionary;
};

} // namespace Script
