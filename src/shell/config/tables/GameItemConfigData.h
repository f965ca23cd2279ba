#pragma once

#include "levels/GameItemType.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct GameItemDataItem : Counted {
    int Id = 0;
    GameItemClass ItemClass{};
    GameItemType ItemType{};
    std::string Thumb;
    bool CanReuse = false;
    int LimitCount = 0;
    /// The object that the item places.
    int SrcId = 0;

    static void Describe(engine::Type<GameItemDataItem>& type);
};

/// The items that can be picked up during a level.
class GameItemConfigData : public ConfigObject {
public:
    static void Describe(engine::Type<GameItemConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<GameItemDataItem> GetItemConfig(int id) const { return _dictionary.ValueOr(id); }
    /// Leaves the index as it is.
    void SetList(List<Ptr<GameItemDataItem>> list) { _list = std::move(list); }

private:
    List<Ptr<GameItemDataItem>> _list;
    RowIndex<int, GameItemDataItem> _dictionary;
};

} // namespace Script
