#pragma once

#include "screens/settings/SettingScreen.h"

namespace engine {
class Toggle;
}

namespace Script {

/// The settings of the desktop form. A new resolution or display mode is undone unless it is confirmed in
/// time.
class GameSettingPanel : public DeviceSettingScreen {
public:
    Ref<engine::Dropdown> resolutionDropdown, windowsModeDropdown, frameDropdown;
    Ref<engine::Toggle> synToggle;
    Ref<engine::Button> CleanAndRepair;

    static void Describe(engine::Type<GameSettingPanel>& type);

    /// Those of the configured resolutions that the display can show, as "1280*720".
    List<std::string> GetDeviceSupportResolution() const;

protected:
    void OnInited() override;
    void ShowValues() override;

private:
    void FillDisplayChoices();
    void ShowResolution();
    void OnResolutionChange(int position);
    void OnWindowModeChange(int position);
    void OnVSyncChange(bool on);
    void AskToKeep(const std::string& question, Action<> revert);

    /// For each option, its position in the configured list.
    List<int> _resolutions;
};

} // namespace Script
