#pragma once

#include "levels/LevelMode.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct PhysicConfigItem : Counted {
    int SrcId = 0;
    /// By `LevelMode`.
    List<Ptr<engine::Asset>> ModeConfigList;

    static void Describe(engine::Type<PhysicConfigItem>& type);
};

/// The physics settings of each source id in each level mode.
class PhysicConfigData : public ConfigObject {
public:
    List<Ptr<PhysicConfigItem>> ConfigItems;

    static void Describe(engine::Type<PhysicConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<engine::Asset> GetConfigData(int srcId, LevelMode mode) const;
    /// For the mode of the open level.
    Ptr<engine::Asset> GetConfigData(int srcId) const;

private:
    RowIndex<int, PhysicConfigItem> _index;
};

} // namespace Script
