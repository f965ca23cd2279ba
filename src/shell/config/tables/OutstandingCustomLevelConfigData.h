/*
 * Stores experience, gold and stamina rates by id, and looks them up in an index kept apart from
 * the loaded list.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct OutstandingCustomLevelData : Counted {
    int Id = 0;
    // The rates start at 0, so one that is not filled in by loading stays 0 rather than 1.
    float ExpRate = 0;
    float GoldRate = 0;
    float StaminaRate = 0;

    static void Describe(engine::Type<OutstandingCustomLevelData>& type);
};

/// The reward rates of featured player levels.
class OutstandingCustomLevelConfigData : public ConfigObject {
public:
    List<Ptr<OutstandingCustomLevelData>> datas;

    static void Describe(engine::Type<OutstandingCustomLevelConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<OutstandingCustomLevelData> GetOutstandingCustomLevelData(int id) const {
        return _dictionary.ValueOr(id);
    }
    // Searches the same index as the int overload, with the id given as text.
    Ptr<OutstandingCustomLevelData> GetOutstandingCustomLevelData(std::string_view id) const {
        return FindByText(_dictionary, id);
    }

private:
    RowIndex<int, OutstandingCustomLevelData> _dictionary;
};

} // namespace Script
