#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct TurretBulletItemData : Counted {
    /// A source id.
    int Id = 0;
    std::string Name;
    /// Below the image root.
    std::string Icon;
    /// How many one turret may have in flight. Zero or less: any number.
    int MaxCount = 0;
    float Gravity = 0;
    std::string Desc;

    static void Describe(engine::Type<TurretBulletItemData>& type);
};

/// The objects that a turret can fire.
class TurretBulletConfigData : public ConfigObject {
public:
    static void Describe(engine::Type<TurretBulletConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<TurretBulletItemData> GetItemData(int id) const { return _dictionary.ValueOr(id); }
    const List<Ptr<TurretBulletItemData>>& ListAllItems() const { return _list; }
    /// Leaves the index as it is.
    void SetList(List<Ptr<TurretBulletItemData>> list) { _list = std::move(list); }

private:
    List<Ptr<TurretBulletItemData>> _list;
    RowIndex<int, TurretBulletItemData> _dictionary;
};

} // namespace Script
