#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct PortraitData : Counted {
    int Id = 0;
    std::string Name;
    /// Below the portrait folder.
    std::string IconPath;
    std::string Detail;

    static void Describe(engine::Type<PortraitData>& type);
};

/// The pictures that a player can choose for their profile.
class PortraitConfigData : public ConfigObject {
public:
    List<Ptr<PortraitData>> datas;

    static void Describe(engine::Type<PortraitConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<PortraitData> GetPortrait(int id) const { return _dictionary.ValueOr(id); }
    Ptr<PortraitData> GetPortrait(std::string_view id) const { return FindByText(_dictionary, id); }

private:
    RowIndex<int, PortraitData> _dictionary;
};

} // namespace Script
