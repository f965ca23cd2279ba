#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct ColliderConfigInfo : Counted {
    int SrcId = 0;
    Vec3 ColliderSize{1, 1, 1};
    Vec3 ColliderCenter{};

    static void Describe(engine::Type<ColliderConfigInfo>& type);
};

/// The collider of each source id that has one of its own.
class CollidableObjectConfigData : public ConfigObject {
public:
    List<Ptr<ColliderConfigInfo>> ColliderList;

    static void Describe(engine::Type<CollidableObjectConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<ColliderConfigInfo> GetColliderData(int id) const { return _colliderDictionary.ValueOr(id); }
    /// Adds the row, or copies its box into the one that the source id already has.
    void AddColliderInfo(const Ptr<ColliderConfigInfo>& configData);

private:
    RowIndex<int, ColliderConfigInfo> _colliderDictionary;
};

} // namespace Script
