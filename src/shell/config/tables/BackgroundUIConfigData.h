#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct BackgroundUIData : Counted {
    int Id = 0;
    std::string Path;
    /// A source id.
    int ResourceId = 0;
    std::string Info;
    /// Whether a new level can be given it.
    bool isRandom = false;

    static void Describe(engine::Type<BackgroundUIData>& type);
};

/// The built-in backgrounds.
class BackgroundUIConfigData : public ConfigObject {
public:
    List<Ptr<BackgroundUIData>> backgroundDatas;

    static void Describe(engine::Type<BackgroundUIConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<BackgroundUIData> GetData(int id) const { return _backgroundDic.ValueOr(id); }
    /// The source id of a background for a new level.
    int GetRandom() const;

private:
    RowIndex<int, BackgroundUIData> _backgroundDic;
};

} // namespace Script
