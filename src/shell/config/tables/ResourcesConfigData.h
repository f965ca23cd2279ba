#pragma once

#include "core/resources/GameResourceConfig.h"
#include "shell/config/ConfigObject.h"

namespace Script {

/// The template and the size of each source id.
class ResourcesConfigData : public ConfigObject {
public:
    List<Ptr<ObjectResourceItemData>> ObjectResourceItemDatas;

    static void Describe(engine::Type<ResourcesConfigData>& type);

    /// By id. Throws if an id is repeated.
    RowIndex<int, ObjectResourceItemData> GetObjectResourceItemDatas() const;
};

} // namespace Script
