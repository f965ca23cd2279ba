/*
 * Adds the version line and the ways to the touch controls and to cleaning; volumes, dropdowns and
 * the reset to defaults come from DeviceSettingScreen, whose OnInited runs first.
 */
#include "screens/settings/MobileGameSettingPanel.h"

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/play/AttackModePanelController.h"
#include "shell/game/GameSetting.h"
#include "shell/game/GameVersion.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UText.h"

namespace Script {

// ResolutionChange is registered by its name because no code in this class connects it to a
// control.
void MobileGameSettingPanel::Describe(engine::Type<MobileGameSettingPanel>& type) {
    type.Base<DeviceSettingScreen>()
        .Field("VersionText", &MobileGameSettingPanel::VersionText)
        .Field("CleanBtn", &MobileGameSettingPanel::CleanBtn)
        .Method("ResolutionChange", &MobileGameSettingPanel::ResolutionChange);
}

void MobileGameSettingPanel::OnInited() {
    DeviceSettingScreen::OnInited();
    ShowTerm(*VersionText, "settings_version",
             engine::Localization::ValuesOf({"version", GameVersion::LocalVersion().ToString()}));
    // The button is a field of the base class, which describes it but leaves its click to the
    // derived screen.
    controlBtn->onClick += {this, [this] { _panelController->ShowPanel<AttackModePanelController>(); }};
    CleanBtn->onClick += {this, &MobileGameSettingPanel::ShowCleaning};
}

void MobileGameSettingPanel::ResolutionChange(int index) { GameSetting::SetResolutionIndex(index); }

} // namespace Script
