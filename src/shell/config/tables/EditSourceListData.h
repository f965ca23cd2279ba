#pragma once

#include "objects/model/ObjectType.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct EditSourceItemData : Counted {
    int SrcId = 0;
    std::string Description;
    ObjectType Type{};
    Ptr<engine::Asset> ConfigData;
    /// The most that one level may hold.
    int LimitCount = 0;

    static void Describe(engine::Type<EditSourceItemData>& type);
};

/// Everything that a level can hold, by source id.
class EditSourceListData : public ConfigObject {
public:
    List<Ptr<EditSourceItemData>> SourceList;

    static void Describe(engine::Type<EditSourceListData>& type);
    void OnAfterDeserialize() override;

    Ptr<EditSourceItemData> GetEditSourceItemData(int id) const { return _dataDictionary.ValueOr(id); }

private:
    RowIndex<int, EditSourceItemData> _dataDictionary;
};

} // namespace Script
