/*
 * Drives a beat-tapping panel as a small state machine. Enter changes _state, starts or stops the
 * recording of taps to match, and refreshes the buttons and the clock; PlayRange starts the music
 * first and then enters Playing or Recording. OnFrame polls for taps, fades the flash, moves the
 * clock and returns to Idle once the music has ended. The taps and the offset live in
 * AudioProcessor and the playback in AudioManager, so the panel itself keeps little but its state.
 */
#include "audio/ui/BeatTapPanelBase.h"

#include "audio/AudioProcessor.h"
#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/utils/TimeUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/text/Unicode.h"
#include "levels/LevelManager.h"
#include "levels/stage/StageGizmos.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/UISound.h"

namespace Script {

using Self = BeatTapPanelBase;

namespace {

constexpr float kFlashSeconds = 0.12f;
// A slider let go closer to the end than this counts as the end of the track; see OnSliderUp.
constexpr float kShortestPlay = 0.01f;

AudioManager& Music() { return *AudioManager::GetInstance(); }
StageAudioProcessorGizmos& Lines() {
    return *GameApplication::Current().AppStage()->GetGizmos<StageAudioProcessorGizmos>();
}

} // namespace

void BeatTapPanelBase::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("tapArea", &Self::tapArea)
        .Field("currentTimeLable", &Self::currentTimeLable)
        .Field("totalTimeLable", &Self::totalTimeLable)
        .Field("slider", &Self::slider)
        .Field("offsetInputField", &Self::offsetInputField)
        .Field("playImage", &Self::playImage)
        .Field("tapRecordImage", &Self::tapRecordImage)
        .Field("startPlaySprite", &Self::startPlaySprite)
        .Field("pausePlaySprite", &Self::pausePlaySprite)
        .Field("startRecordSprite", &Self::startRecordSprite)
        .Field("stopRecordSprite", &Self::stopRecordSprite)
        .Method("CheckPlay", &Self::CheckPlay)
        .Method("Stop", &Self::Stop)
        .Method("OnRecordTapClick", &Self::OnRecordTapClick)
        .Method("Close", &Self::Close);
}

void BeatTapPanelBase::OnInited() {
    CommonPanel::OnInited();
    // Taken before OnFrame first tints the area, since this is the colour to which every flash
    // fades back.
    _restColor = tapArea->GetColor();
    slider->onPointerDown += {this, [this] { _isSliderHeld = true; }};
    slider->onPointerUp += {this, &Self::OnSliderUp};
    offsetInputField->onEndEdit += {this, &Self::OnOffsetEditEnd};
    AudioProcessor::Instance().onTapBeats += {this, &Self::OnBeat};
}

void BeatTapPanelBase::OnShow() {
    _isOpen = true;
    const std::int64_t offset = AudioProcessor::Instance().GetOffset();
    offsetInputField->SetText(offset == 0 ? "" : std::to_string(offset));
    Owner()->SetAsLastSibling();
    Enter(State::Idle);
}

void BeatTapPanelBase::OnHide() {
    // Only the first hide after a show does the work below. Without this, hiding a panel that is
    // not open would stop the music and send StartEditMusic.
    if (!std::exchange(_isOpen, false)) return;
    // Idle comes before the lines are drawn because it ends a recording that is still under way.
    Enter(State::Idle);
    Lines().DrawLines();
    _eventCenter->DispatchEvent(MusicEditEvent(MusicEditEvent::StartEditMusic));
}

void BeatTapPanelBase::Close() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

// Leaving Recording ends the taps before anything else happens. From Recording to Idle this calls
// StopRecordTap and then StopPlay; from Playing to Paused it calls neither, so the caller has to
// pause the music itself.
void BeatTapPanelBase::Enter(State state) {
    if (std::exchange(_state, state) == State::Recording) AudioProcessor::Instance().StopRecordTap();
    if (state == State::Recording) AudioProcessor::Instance().StartRecordTap();
    if (state == State::Idle) Music().StopPlay();
    // A change of state ends a drag of the slider; if the flag stayed set, ShowClock would go on
    // leaving the slider where it is.
    _isSliderHeld = false;
    ShowState();
    ShowClock();
}

void BeatTapPanelBase::PlayRange(State state) {
    const AudioSavedInfo& music = *LevelManager::GetInstance()->GetCurrentLevelInfo()->AudioSavedInfoData;
    // The play index goes back along with the music, so that the taps are followed from the start
    // again. The music must start before Enter, whose ShowClock reads the playing time.
    AudioProcessor::Instance().ResetTapPlayIndex();
    Music().PlayCurrentAudio(music.StartTime, music.EndTime, false);
    Enter(state);
}

void BeatTapPanelBase::CheckPlay() {
    switch (_state) {
    case State::Idle: return PlayRange(State::Playing);
    case State::Playing: Music().Pause(); return Enter(State::Paused);
    case State::Paused: Music().Replay(); return Enter(State::Playing);
    case State::Recording: return;
    }
}

void BeatTapPanelBase::Stop() {
    if (_state != State::Recording) Enter(State::Idle);
}

void BeatTapPanelBase::OnRecordTapClick() {
    _state == State::Recording ? Enter(State::Idle) : PlayRange(State::Recording);
}

void BeatTapPanelBase::ShowState() {
    playImage->SetSprite(_state == State::Playing ? pausePlaySprite : startPlaySprite);
    tapRecordImage->SetSprite(_state == State::Recording ? stopRecordSprite : startRecordSprite);
    // Letting go of the slider calls PlayCurrentAudio, which would break a pause or a recording,
    // so it can be moved only in Playing.
    slider->SetInteractable(_state == State::Playing);
    offsetInputField->readOnly = _state != State::Idle;
}

void BeatTapPanelBase::ShowClock() const {
    // The slider spans the whole track, not just the range from StartTime to EndTime: 30 seconds
    // into a 120-second track it stands at 0.25. Idle shows 0 whatever the manager reports, and a
    // length of 0 avoids the division.
    const float length = Music().GetLoadedAudioLength(),
                now = _state == State::Idle ? 0 : Music().GetCurrentAudioTime();
    currentTimeLable->SetText(UtilTime::MusicLengthBySecond(now));
    totalTimeLable->SetText(UtilTime::MusicLengthBySecond(length));
    // A slider in the author's hand is left alone, or each frame would pull it back to the playing
    // time.
    if (!_isSliderHeld) slider->SetValue(length > 0 ? now / length : 0);
}

void BeatTapPanelBase::OnFrame() {
    // Taps are read before the check for the end of the music, so one made in the last frame still
    // counts.
    if (_state == State::Recording && WasTapped()) Tap();
    tapArea->SetColor(engine::Lerp(_restColor, Color{1, 0.3f, 0.43f, 1}, _flash));
    // Unscaled time keeps the fade going when game time is slowed or stopped. A frame of 0.03
    // seconds takes off 0.25, so a flash is gone after four of them.
    _flash = std::max(_flash - engine::Time::UnscaledDelta() / kFlashSeconds, 0.0f);
    // Paused music is not playing either, but it has not ended, so the check below must not send
    // it to Idle.
    if (_state == State::Idle || _state == State::Paused || engine::Input::IsSuspended()) return;
    Music().IsPlaying() ? ShowClock() : Enter(State::Idle);
}

void BeatTapPanelBase::Tap() {
    Flash();
    AudioProcessor::Instance().TapForBPM();
}

void BeatTapPanelBase::OnBeat() {
    // While recording, Tap has already made the flash.
    if (_state == State::Playing) Flash();
}

void BeatTapPanelBase::OnSliderUp() {
    _isSliderHeld = false;
    // The music may have ended while the slider was held, and the release must not start it again.
    if (_state != State::Playing) return;
    const float length = Music().GetLoadedAudioLength(), time = slider->Value() * length;
    // On a 100-second track, a release at 0.25 plays on from 25 seconds; one at 1 leaves nothing
    // to play and goes to Idle.
    length - time < kShortestPlay ? Enter(State::Idle) : Music().PlayCurrentAudio(time, 0, false);
}

void BeatTapPanelBase::OnOffsetEditEnd(const std::string& text) const {
    const std::optional<std::int64_t> typed = engine::unicode::ParseInt64(text);
    // Text that is no 64-bit integer leaves the stored offset alone. Otherwise the field is
    // rewritten with the limited value, so it shows what was stored.
    if (!typed) return;
    AudioProcessor::Instance().SetOffset(LimitOffset(*typed));
    offsetInputField->SetText(std::to_string(LimitOffset(*typed)));
}

void BeatTapPanelBase::ClearTaps() {
    if (_state == State::Recording) return;
    AudioProcessor& taps = AudioProcessor::Instance();
    taps.SetOffset(0);
    taps.ClearTaps();
    taps.ResetTapPlayIndex();
    offsetInputField->SetText("");
    Lines().ClearLines();
}

} // namespace Script
