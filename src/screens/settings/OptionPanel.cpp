/*
 * Adds automatic jumping, and on some forms a way to the touch controls, to the volume screen. The
 * toggle is filled from SettingUserData, and a change goes to the living player, to the store and
 * to the listeners, in that order.
 */
#include "screens/settings/OptionPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "screens/SettingUserData.h"
#include "screens/play/AttackModePanelController.h"
#include "screens/play/PlayPauseOptionPanel.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UISound.h"

namespace Script {

void OptionPanel::Describe(engine::Type<OptionPanel>& type) {
    type.Base<VolumeScreen>()
        .Field("autoJumpToggle", &OptionPanel::autoJumpToggle)
        .Field("controlEditBtn", &OptionPanel::controlEditBtn);
}

void OptionPanel::OnInited() {
    VolumeScreen::OnInited();
    autoJumpToggle->onValueChanged += {this, &OptionPanel::OnAutoJump};
    if (controlEditBtn)
        controlEditBtn->onClick +=
            {this, [this] { _panelController->ShowPanel<AttackModePanelController>(); }};
}

void OptionPanel::ShowValues() {
    VolumeScreen::ShowValues();
    // Set silently, or merely opening the panel would run OnAutoJump, with its sound, its store
    // and its event.
    autoJumpToggle->SetIsOnSilently(SettingUserData::Load()->JumpsIsOn);
}

void OptionPanel::OnClose() {
    // The pause menu is requested before the base class plays the closing sound and hides this
    // panel.
    _panelController->ShowPanel<PlayPauseOptionPanel>();
    VolumeScreen::OnClose();
}

void OptionPanel::OnAutoJump(bool on) {
    PlayUISound(UIAudioEvent::SWITCH);
    ObjectManager::GetInstance()->GetPlayer()->SetShouldProcessHoverJump(on);
    // Stored before the event goes out, so that a listener which loads the settings again finds
    // the new value.
    SettingUserData::Store(&SettingUserData::JumpsIsOn, on);
    _eventCenter->DispatchEvent(SettingEvent(SettingEvent::SettingChanged));
}

} // namespace Script
