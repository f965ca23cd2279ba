#pragma once

#include "core/resources/GameResourceConfig.h"
#include "shell/config/ConfigObject.h"

namespace Script {

/// The panels and widgets, in the order in which they are loaded.
class UIConfigData : public ConfigObject {
public:
    List<Ptr<UIResourceItemData>> UiResourceItemDatas;

    static void Describe(engine::Type<UIConfigData>& type);

    /// By id. Throws if an id is repeated.
    RowIndex<int, UIResourceItemData> GetUiResourceItemDatas() const;
};

} // namespace Script
