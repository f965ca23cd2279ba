#pragma once

#include "online_levels/lists/LevelLists.h"

namespace Script {

/// The browser's tab of the levels that the player has played, liked and uploaded.
class MinePanel : public engine::Component {
public:
    /// In that order.
    std::array<Ref<engine::Toggle>, 3> Toggles;
    Ref<MineOtherList> MineOtherPanel;
    Ref<UploadedList> UploadedPanel;

    static void Describe(engine::Type<MinePanel>& type);
    void OnMine(bool isOn);
    void RemoveItemById(const std::string& id);

protected:
    void OnCreated() override;

private:
    void ShowList(int type);
};

} // namespace Script
