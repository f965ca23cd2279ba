/*
 * Gives the shared beat-tap panel two forms, which differ in what counts as a tap and in how
 * clearing is confirmed. One takes the key B or a button and asks through an alert; the other
 * takes presses on the tap area and asks through an object of its own. Both leave states, playback
 * and flashes to the base class, which calls back into WasTapped and ShowState.
 */
#include "audio/ui/BeatTapPanels.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/Alert.h"

namespace Script {

using engine::Input;

namespace {
/// A beat is where the press begins; a click would come only with the release.
bool WasPressedOn(const engine::UiComponent& area) {
    return Input::WasPressed(engine::MouseButton::Left) &&
           area.Rectangle().ContainsScreenPoint(Input::PointerPosition());
}
} // namespace

void PCAudioControllerPanel::Describe(engine::Type<PCAudioControllerPanel>& type) {
    using T = PCAudioControllerPanel;
    type.Base<BeatTapPanelBase>()
        .Field("recordBtn", &T::recordBtn)
        .Field("playBtn", &T::playBtn)
        .Field("stopBtn", &T::stopBtn)
        .Field("clearLineBtn", &T::clearLineBtn)
        .Field("recordLineBtn", &T::recordLineBtn)
        .Field("recordText", &T::recordText);
}

void PCAudioControllerPanel::OnInited() {
    BeatTapPanelBase::OnInited();
    recordBtn->onClick += {this, &PCAudioControllerPanel::OnRecordTapClick};
    playBtn->onClick += {this, &PCAudioControllerPanel::CheckPlay};
    stopBtn->onClick += {this, &PCAudioControllerPanel::Stop};
    clearLineBtn->onClick += {this, &PCAudioControllerPanel::OnClearLine};
}

// The base asks this once a frame and only in Recording, so the key and the button pressed in the
// same frame make one tap.
bool PCAudioControllerPanel::WasTapped() const {
    return Input::WasPressed(engine::Key::B) || WasPressedOn(*recordLineBtn);
}

// Enter calls this at each change of state, so the buttons follow _state. Play and Stop are
// switched off while recording because the base would ignore them then.
void PCAudioControllerPanel::ShowState() {
    BeatTapPanelBase::ShowState();
    const bool isRecording = _state == State::Recording;
    recordText->SetTerm(isRecording ? "guide_line_stop_record" : "guide_line_start_record");
    playBtn->SetInteractable(!isRecording);
    stopBtn->SetInteractable(!isRecording);
    recordLineBtn->SetInteractable(isRecording);
}

void PCAudioControllerPanel::OnClearLine() {
    Alert::ShowWithKey("guide_line_confirm_delete_line", AlertShowType::OK_Cancel, {},
                       {this, [this](AlertCloseType answer) {
                            if (answer != AlertCloseType::OK) return;
                            // The order matters: ClearTaps does nothing during a recording, so
                            // taps being recorded when the answer comes are kept, and Enter then
                            // ends that recording. The other way round they would be deleted.
                            ClearTaps();
                            Enter(State::Idle);
                        }});
}

void AudioControllerPanel::Describe(engine::Type<AudioControllerPanel>& type) {
    using T = AudioControllerPanel;
    type.Base<BeatTapPanelBase>()
        .Field("TipObj", &T::TipObj)
        .Method("ShowClearTaps", &T::ShowClearTaps)
        .Method("ConfirmClearTaps", &T::ConfirmClearTaps)
        .Method("CancelClearTaps", &T::CancelClearTaps);
}

void AudioControllerPanel::OnInited() {
    BeatTapPanelBase::OnInited();
    _eventCenter->AddEventListener(AudioControllerPanelEvent::OpenAudioControllerPanel,
                                   {this, &AudioControllerPanel::Show});
}

bool AudioControllerPanel::WasTapped() const { return WasPressedOn(*tapArea); }

void AudioControllerPanel::ConfirmClearTaps() {
    ClearTaps();
    // The question is closed even when ClearTaps has left the taps alone because of a recording.
    CancelClearTaps();
}

} // namespace Script
