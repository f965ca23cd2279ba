#pragma once

#include "screens/settings/SettingScreen.h"

namespace engine {
class Toggle;
}

namespace Script {

/// The options of a paused level. Closing it brings back the pause menu.
class OptionPanel : public VolumeScreen {
public:
    Ref<engine::Toggle> autoJumpToggle;
    /// Only the phone form has one.
    Ref<engine::Button> controlEditBtn;

    static void Describe(engine::Type<OptionPanel>& type);

protected:
    void OnInited() override;
    void ShowValues() override;
    void OnClose() override;
    void OnKeyClose() override { OnClose(); }

private:
    void OnAutoJump(bool on);
};

} // namespace Script
