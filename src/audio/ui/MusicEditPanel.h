/*
 * Passes playback and trimming on to one MusicTrack, so that the rows of a music list and the
 * chooser can use the panel's player without knowing the track. These calls do not depend on the
 * panel being visible.
 */
#pragma once

#include "audio/ui/MusicTrack.h"
#include "engine/ui/Button.h"
#include "shell/ui/MainUI.h"

namespace Script {

/// Trims the level's music, and leads to choosing another track and to tapping its beats.
class MusicEditPanel : public MainUI {
public:
    Ref<MusicTrack> MusicMain;
    Ref<engine::Button> Confirm, MusicControlBtn, ChoiceMusicBtn, closeBtn, areaCloseBtn;

    static void Describe(engine::Type<MusicEditPanel>& type);

    // The callback receives the length in seconds; callers that need no length leave it empty.
    void Reflash(Ptr<AudioSavedInfo> record, Action<float> onLoaded = {}) const {
        MusicMain->Reflash(record, onLoaded);
    }
    void StopPreview() const { MusicMain->StopPlay(); }
    void OnReset() const { MusicMain->Init(); }
    void ConfirmMusic() const { MusicMain->OnConfirmMusic(); }

protected:
    void OnInited() override;
    void OnEditState() override { SetVisible(false); }

private:
    void OnStartEdit();
    void OnConfirm();
    void OnClose();
    void OnMusicControl();
    void OnChoiceMusicClick() const;
    void Leave();
    void ShowPalette(bool show) const;
};

} // namespace Script
