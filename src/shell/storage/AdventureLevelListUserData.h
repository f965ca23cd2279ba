/*
 * Stores adventure levels as a list and looks them up by id through a separate index.
 */
#pragma once

#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/storage/UserStorageData.h"

namespace Script {

/// The account's copy of the adventure table.
class AdventureLevelListUserData : public UserStorageData {
public:
    List<Ptr<AdventureLevelData>> Datas;

    static void Describe(engine::Type<AdventureLevelListUserData>& type);
    void OnAfterDeserialize() override;

    Ptr<AdventureLevelData> GetData(int id) const { return _datasDictionary.ValueOr(id); }
    bool IsExist(int id) const { return _datasDictionary.Contains(id); }

private:
    // GetData and IsExist consult this index and not Datas, so the two must agree for lookups to
    // be right.
    RowIndex<int, AdventureLevelData> _datasDictionary;
};

} // namespace Script
