#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
}

namespace ZemCore {
class XToggle;
}

namespace Script {

/// The desktop form of the store screen: a row of three tabs; after each login the first is chosen.
class PCPlayerStorePanel : public CommonPanel {
public:
    static constexpr int OTHER = 1, SELF = 2, FAVOURITES = 3;

    Ref<engine::Button> closeBtn;
    /// The tabs are copies of it, beside it.
    Ref<XToggle> toggleItem;

    static void Describe(engine::Type<PCPlayerStorePanel>& type);

    void CreateToggle(const std::string& toggleName, int id);
    void OnToggleClick(int id);
    void OnLogin() { OnToggleClick(OTHER); }
    void OnClose();
    int ChosenTab() const { return lastToggleId; }
    Ref<XToggle> Tab(int id) const { return toggles.ValueOr(id); }

protected:
    void OnInited() override;
    void OnShow() override {}

private:
    Map<int, Ref<XToggle>> toggles;
    int lastToggleId = -1;
};

} // namespace Script
