/*
 * Asks for confirmation and raises DeleteAction when the player agrees; the deletion itself is
 * left to the subscribers.
 */
#include "screens/DeleteLevelInfoPanel.h"

#include "core/events/UIEventTrigger.h"
#include "engine/ui/Button.h"
#include "shell/ui/UISound.h"

namespace Script {

void DeleteLevelInfoPanel::Describe(engine::Type<DeleteLevelInfoPanel>& type) {
    type.Field("confirmBtn", &DeleteLevelInfoPanel::confirmBtn)
        .Field("cancelBtn", &DeleteLevelInfoPanel::cancelBtn);
}

void DeleteLevelInfoPanel::OnCreated() {
    Hide();
    // Assigned with =, while the buttons add their handlers with +=.
    UIEventTrigger::Get(Owner())->onClick = {this, &DeleteLevelInfoPanel::Hide};
    confirmBtn->onClick += {this, &DeleteLevelInfoPanel::OnConfirm};
    cancelBtn->onClick += HideWithSound(*this, UIAudioEvent::CANCEL);
}

void DeleteLevelInfoPanel::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    // Subscribers run while the box is still active.
    DeleteAction();
    Hide();
}

} // namespace Script
