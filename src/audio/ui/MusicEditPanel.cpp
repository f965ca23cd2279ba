/*
 * Opens on StartEditMusic, leaves the trimming itself to MusicMain, and closes again. Opening
 * initialises the track and hides the palette. Confirming saves and then announces
 * ConfirmEditMusic, while closing does neither. Both of these, the beat controls and leaving the
 * level go through Leave, which stops the preview as well as hiding the panel.
 */
#include "audio/ui/MusicEditPanel.h"

#include "audio/ui/BeatTapPanels.h"
#include "audio/ui/MusicSelectPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "editor/palette/SourceListEvent.h"
#include "engine/base/Platform.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/BackLayer.h"
#include "shell/ui/UISound.h"

namespace Script {

using Self = MusicEditPanel;

void MusicEditPanel::Describe(engine::Type<Self>& type) {
    type.Field("MusicMain", &Self::MusicMain)
        .Field("Confirm", &Self::Confirm)
        .Field("MusicControlBtn", &Self::MusicControlBtn)
        .Field("ChoiceMusicBtn", &Self::ChoiceMusicBtn)
        .Field("closeBtn", &Self::closeBtn)
        .Field("areaCloseBtn", &Self::areaCloseBtn);
}

void MusicEditPanel::OnInited() {
    MainUI::OnInited();
    SetVisible(false);
    Confirm->onClick += {this, &Self::OnConfirm};
    MusicControlBtn->onClick += {this, &Self::OnMusicControl};
    ChoiceMusicBtn->onClick += {this, &Self::OnChoiceMusicClick};
    closeBtn->onClick += {this, &Self::OnClose};
    areaCloseBtn->onClick += {this, &Self::OnClose};
    // A phone's back key closes the panel as its cross does, before it reaches the editor's way back. On a
    // desktop Escape is the editor's key for its settings, which open over the panel.
    if (engine::Platform::Form() == engine::Form::Phone) Owner()->AddComponent<BackLayer>()->back = closeBtn;
    _eventCenter->AddEventListener(MusicEditEvent::StartEditMusic, {this, &Self::OnStartEdit});
    _eventCenter->AddEventListener(LevelEditEvent::Leave, {this, &Self::Leave});
}

void MusicEditPanel::ShowPalette(bool show) const { _eventCenter->DispatchEvent(SourceListEvent(show)); }

// Does not touch the palette, so a caller that goes back to the editor must show it itself, as
// OnConfirm and OnClose do.
void MusicEditPanel::Leave() {
    StopPreview();
    SetVisible(false);
}

void MusicEditPanel::OnStartEdit() {
    // The same event works as a switch: sent while the panel is open, it closes it without saving.
    if (Visible()) return OnClose();
    SetVisible(true);
    Owner()->SetAsLastSibling();
    MusicMain->Init();
    ShowPalette(false);
}

void MusicEditPanel::OnConfirm() {
    ShowPalette(true);
    PlayUISound(UIAudioEvent::EDIT);
    // Saving comes before the event, so that listeners to ConfirmEditMusic find the new trim
    // already stored.
    MusicMain->SaveInfo();
    Leave();
    _eventCenter->DispatchEvent(MusicEditEvent(MusicEditEvent::ConfirmEditMusic));
}

void MusicEditPanel::OnClose() {
    Leave();
    ShowPalette(true);
    MusicMain->RestStartBarPostion();
}

void MusicEditPanel::OnMusicControl() {
    PlayUISound(UIAudioEvent::EDIT);
    // The panel gives way to the beat controls with the palette still hidden.
    Leave();
    UIEventDispatcher::GetInstance()->GetPanel<PCAudioControllerPanel>()->Show();
}

// Unlike the beat controls, the chooser opens over this panel, which stays visible beneath it.
void MusicEditPanel::OnChoiceMusicClick() const {
    PlayUISound(UIAudioEvent::EDIT);
    UIEventDispatcher::GetInstance()->GetPanel<MusicSelectPanel>()->Show();
}

} // namespace Script
