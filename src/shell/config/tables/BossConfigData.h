/*
 * Maps the source id of a boss to the row with its name, with the loaded rows in a list and a
 * private index for the lookup.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct BossConfigItem : Counted {
    int SrcId = 0;
    std::string Name;

    static void Describe(engine::Type<BossConfigItem>& type);
};

/// The names of the built-in bosses.
class BossConfigData : public ConfigObject {
public:
    List<Ptr<BossConfigItem>> BossList;

    static void Describe(engine::Type<BossConfigData>& type);
    void OnAfterDeserialize() override;

    // Null for an id without a row.
    Ptr<BossConfigItem> GetBossConfigItem(int id) const { return _dictionary.ValueOr(id); }

private:
    RowIndex<int, BossConfigItem> _dictionary;
};

} // namespace Script
