/*
 * Shows the quit prompt when a `QuitLevel` event arrives and keeps the event's action until the
 * player confirms. Cancelling just hides the panel with a sound.
 */
#include "editor/panels/QuitEditPanel.h"

#include "engine/ui/Button.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/ui/UISound.h"

namespace Script {

void QuitEditPanel::Describe(engine::Type<QuitEditPanel>& type) {
    type.Base<CommonPanel>()
        .Field("ConfirmQuit", &QuitEditPanel::ConfirmQuit)
        .Field("CancelQuit", &QuitEditPanel::CancelQuit);
}

void QuitEditPanel::OnInited() {
    CommonPanel::OnInited();
    _eventCenter->AddEventListener(QuitEditEvent::QuitLevel, {this, &QuitEditPanel::OnQuitLevel});
    ConfirmQuit->onClick += {this, &QuitEditPanel::OnConfirm};
    CancelQuit->onClick += HideWithSound(*this, UIAudioEvent::RETURN);
}

void QuitEditPanel::OnQuitLevel(const CoreEvent& event) {
    SetVisible(true);
    if (const Action<>& action = event.Cast<QuitEditEvent>().QuitAction) _quitAction = action;
}

void QuitEditPanel::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    _eventCenter->DispatchEvent(LevelEditEvent(LevelEditEvent::Leave));
    Hide();
    // The member is emptied before the action runs, so an action that raises another `QuitLevel`
    // event can store a new one here without losing it afterwards.
    std::exchange(_quitAction, nullptr)();
}

} // namespace Script
