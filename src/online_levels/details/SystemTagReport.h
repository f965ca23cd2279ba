#pragma once

#include "levels/RemoteLevelInfo.h"
#include "online_levels/Widgets.h"
#include "online_levels/items/Copies.h"

namespace Script {

/// The dialog in which a player says which of a level's system tags are wrong.
class SystemTagReport : public engine::Component {
public:
    Ref<engine::Button> suggestParentClose, suggestParentAreaClose, suggestSubmit;
    Ref<engine::Toggle> suggestToggleItem;

    static void Describe(engine::Type<SystemTagReport>& type);
    static List<std::string> TagsOf(const RemoteLevelInfo& level);
    void Show(const RemoteLevelInfo& level);
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;

private:
    void OnSubmit();

    Copies<engine::Toggle> suggestToggles;
    /// In the order of their choosing.
    List<std::string> suggestTagLabelList;
    std::int64_t _levelId = 0;
};

} // namespace Script
