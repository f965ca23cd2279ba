/*
 * Supplies a level with the loudness of its music and with the beats tapped by its author, and
 * records short voice clips. Level events load the stored wave form, which GetRMS prefers to the
 * value measured by ProcessMasterOutput. Taps go into a list shared with the level; once a frame
 * PlayTaps compares the next one with the music's time and raises the beat event. Recording fills
 * a clip that the peak, playback and sample methods then read.
 */
#include "audio/AudioProcessor.h"

#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/ui/UICanvas.h"
#include "editor/state/GameStateEdit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/Microphone.h"
#include "levels/LevelManager.h"
#include "levels/stage/StageGizmos.h"
#include "physics/GLDraw.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/ToolBarEvents.h"

#include <algorithm>
#include <numeric>

namespace Script {
namespace {

using engine::AudioClip, engine::Microphone;

constexpr int kValuesPerSecond = 60;
// One divided by kValuesPerSecond. The two must change together, as one cuts the wave form into
// values and the other finds a value by time.
constexpr float kSecondsPerValue = 0.01666667f;
constexpr float kRecordingSeconds = 3;

AudioManager& Music() { return *AudioManager::GetInstance(); }

/// Where the open level's music has been trimmed to begin.
float StartTime() {
    const Ptr<LevelInfo> level = LevelManager::GetInstance()->GetCurrentLevelInfo();
    return level && level->AudioSavedInfoData ? level->AudioSavedInfoData->StartTime : 0;
}

} // namespace

AudioProcessor& AudioProcessor::Instance() {
    // The instance belongs to the engine's run state, and a new one is made whenever that
    // reference is empty.
    Ref<AudioProcessor>& instance = engine::RunState<Ref<AudioProcessor>>();
    if (!instance) instance = SceneObject::Create("AudioProcessor")->AddComponent<AudioProcessor>();
    return *instance;
}

void AudioProcessor::OnCreated() {
    LevelManager& levels = *LevelManager::GetInstance();
    GameManager::GetInstance()->GameStateChangedEvent += {this, &AudioProcessor::HandleGameStateChanged};
    levels.LevelEditEvent += {this, &AudioProcessor::OnLevelEdit};
    levels.LevelEditQuitEvent += {this, &AudioProcessor::OnGameLevelDestory};
    levels.LevelPlayQuitEvent += {this, &AudioProcessor::OnGameLevelDestory};
    levels.LevelPlayInitedEvent += {this, &AudioProcessor::HandleAudioWaveForm};
    levels.LevelEditPlayEvent += {this, [this](bool isStart) {
                                      if (isStart) HandleAudioWaveForm();
                                  }};
}

void AudioProcessor::HandleGameStateChanged() {
    // Unsubscribes at the first change, so the listener below is added once and not again at each
    // change of state.
    GameManager::GetInstance()->GameStateChangedEvent -= {this, &AudioProcessor::HandleGameStateChanged};
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->AddEventListener(
        MusicEditEvent::ConfirmEditMusic, {this, &AudioProcessor::DrawTapLines});
}

void AudioProcessor::OnLevelEdit() {
    GameStateEdit::AddEditEvent(OperationStateEvent::EnterState, {this, &AudioProcessor::OnEnterState});
}

// Entering the music editor starts the taps again from the first one.
void AudioProcessor::OnEnterState(const CoreEvent& event) {
    if (event.Cast<OperationStateEvent>().State == OperationStateDefine::EditorMusic) ResetTapPlayIndex();
}

void AudioProcessor::OnGameLevelDestory() {
    GameStateEdit::RemoveEditEvent(OperationStateEvent::EnterState, {this, &AudioProcessor::OnEnterState});
    voiceClips.clear();
}

void AudioProcessor::HandleAudioWaveForm() {
    // A level without a wave form leaves the list empty, which sends GetRMS to the measured
    // loudness. Assigning in either case also drops the values of the level before.
    _preProcessedAudioData =
        LevelManager::GetInstance()->GetCurrentLevelStageData()->AudioWaveForm.value_or(List<float>());
}

float AudioProcessor::GetRMS(AudioDetectType /*audioDetectType*/) const {
    if (!Music().IsPlaying()) return 0;
    return _preProcessedAudioData.empty() ? _masterRMS : GetPreProcessedRMS();
}

float AudioProcessor::GetPreProcessedRMS() const {
    // At 2 seconds the index is 2 / 0.01666667, rounded to 120. A time beyond the last value gives
    // 0.
    const int index = engine::RoundToInt(Music().GetCurrentAudioTime() / kSecondsPerValue);
    return Music().IsPlaying() && _preProcessedAudioData.HasIndex(index) ? _preProcessedAudioData[index] : 0;
}

List<float> AudioProcessor::PreProcessRawData(std::span<const float> data, int frequency, int channels) {
    // Stereo at 44100 Hz gives 44100 * 2 / 60 = 1470 samples a window. The lower limit of 1 keeps
    // the loop moving at very low rates.
    std::vector<float> window(std::max(frequency * channels / kValuesPerSecond, 1));
    List<float> loudness;
    for (std::size_t start = 0; start < data.size(); start += window.size()) {
        const auto filled = std::ranges::copy(
            data.subspan(start, std::min(window.size(), data.size() - start)), window.begin());
        // Clears what the previous window left behind a short last one. With a window of 1470,
        // 3000 samples give three values, the last from 60 samples and 1410 zeros.
        std::fill(filled.out, window.end(), 0.0f);
        loudness.push_back(ComputeRMS(window));
    }
    return loudness;
}

// Cuts the same windows as the overload for samples, but a window may begin in one piece and end
// in the next, so inWindow carries its fill across reads. A stereo piece holds 32768 samples: with
// windows of 1470 that is 22 full ones, and 428 samples wait for the next piece.
List<float> AudioProcessor::PreProcessRawData(const AudioClip& clip) {
    // A piece at a time, as it plays: a whole track decoded would hold tens of megabytes beside the editor.
    constexpr std::int64_t kFramesAtATime = 1 << 14;
    const std::int64_t samples = clip.FrameCount() * clip.Channels();
    std::vector<float> window(std::max(clip.Frequency() * clip.Channels() / kValuesPerSecond, 1));
    std::vector<float> piece(kFramesAtATime * clip.Channels());
    engine::ClipReader reader(clip);
    List<float> loudness;
    std::size_t inWindow = 0;
    bool ended = false;
    for (std::int64_t read = 0; read < samples;) {
        // Where a damaged file falls short, the rest is silence, as it is when the clip is read whole.
        const std::int64_t frames = ended ? 0 : reader.Read(piece);
        // After a short read the reader isn't asked again; later rounds process zeros until the
        // clip's stated length is reached, so the number of values still fits that length.
        ended = frames < kFramesAtATime;
        std::fill(piece.begin() + frames * clip.Channels(), piece.end(), 0.0f);
        // Cuts the last piece at the clip's end, so its zero padding doesn't add windows.
        const std::size_t taken =
            static_cast<std::size_t>(std::min<std::int64_t>(piece.size(), samples - read));
        for (std::size_t at = 0; at < taken;) {
            const std::size_t part = std::min(taken - at, window.size() - inWindow);
            std::copy_n(piece.begin() + static_cast<std::ptrdiff_t>(at), part,
                        window.begin() + static_cast<std::ptrdiff_t>(inWindow));
            at += part;
            inWindow += part;
            if (inWindow == window.size()) {
                loudness.push_back(ComputeRMS(window));
                inWindow = 0;
            }
        }
        read += static_cast<std::int64_t>(taken);
    }
    if (inWindow > 0) {
        std::fill(window.begin() + static_cast<std::ptrdiff_t>(inWindow), window.end(), 0.0f);
        loudness.push_back(ComputeRMS(window));
    }
    return loudness;
}

// The root of the mean square: 0.5 and -0.5 give sqrt(0.5 / 2) = 0.5. Empty input gives 0 instead
// of a division by zero.
float AudioProcessor::ComputeRMS(std::span<const float> data) {
    return data.empty()
               ? 0
               : std::sqrt(std::inner_product(data.begin(), data.end(), data.begin(), 0.0f) / data.size());
}

void AudioProcessor::ProcessMasterOutput() {
    std::array<float, kSampleSize> samples{};
    Music().GetOutputData(samples, 0);
    _masterRMS = ComputeRMS(samples);
    _masterPeak = 0;
    // Adds up to the mean magnitude, not the highest sample: if half the samples are 0.4 and the
    // rest 0, the result is 0.2.
    for (const float sample : samples) _masterPeak += std::abs(sample) / kSampleSize;
}

void AudioProcessor::TapForBPM() {
    if (_isRecordingTap && Music().IsPlaying()) _tapTimes->push_back(Music().GetCurrentAudioTime());
}

void AudioProcessor::StopRecordTap() {
    _isRecordingTap = false;
    // PlayTaps walks the list by index and expects rising times, but taps come out of order if the
    // music was moved back while recording.
    std::sort(_tapTimes->begin(), _tapTimes->end());
}

void AudioProcessor::ComputeBPM() {
    const float now = Music().GetCurrentAudioTime();
    if (_tapTimes->Count() == 1)
        _prevTime = now;
    else if (now != _prevTime)
        currentTempo = _tapTimes->Count() * 60 / (now - _prevTime);
}

void AudioProcessor::SetTapTimeList(TapList list) {
    // A null list is replaced by a new empty one, because the other methods dereference it
    // unchecked.
    _tapTimes = list ? list : Make<engine::Shared<List<float>>>();
}

// Handles at most one tap a call, so taps that fall due together sound in successive frames.
void AudioProcessor::PlayTaps() {
    if (!_tapTimes->HasIndex(_tapPlayIndex) || !Music().IsPlaying()) return;
    const float due = Shifted((*_tapTimes)[_tapPlayIndex]);
    const float now = Music().GetCurrentAudioTime();
    // Taps before the trimmed start are passed over without a beat. With an offset of 200 ms a tap
    // at 1.5 is due at 1.7, so a start time of 2 skips it.
    if (due < StartTime()) {
        ++_tapPlayIndex;
    } else if (due < now || engine::Approximately(due, now)) {
        ++_tapPlayIndex;
        onTapBeats();
    }
}

void AudioProcessor::DrawTapLines() const {
    List<Vec3> points;
    for (const float tap : *_tapTimes) {
        // Distance is time since the trimmed start times the player's speed: a tap at 3.5 with an
        // offset of 500 ms, a start of 1 and a speed of 10 lies at (4 - 1) * 10 = 30. The two
        // points added for it are the ends of one upright line.
        const float x =
            (Shifted(tap) - StartTime()) * LevelManager::GetInstance()->GetCurrentLevelPlayerSpeed();
        points.insert(points.end(), {{x, 0, 4}, {x, 100, 4}});
    }
    GameApplication::Current().AppStage()->GetGizmos<StageAudioProcessorGizmos>()->GetGLDrawer()->SetPoints(
        std::move(points));
}

std::string AudioProcessor::GetFormattedTime(float time) {
    // Fractions of a second are cut off, not rounded, and minutes don't turn into hours: 3605.9
    // becomes "60:05".
    return fmt::format("{}:{:02}", engine::FloorToInt(time / 60), engine::FloorToInt(std::fmod(time, 60)));
}

std::string AudioProcessor::GetCurrentTime() { return GetFormattedTime(Music().GetCurrentAudioTime()); }

std::string AudioProcessor::GetLength() { return GetFormattedTime(Music().GetLoadedAudioLength()); }

void AudioProcessor::StartRecord() {
    // Ends a recording in progress before the microphone is started again.
    StopRecord();
    const Ptr<AudioClip> clip =
        Microphone::IsAvailable() ? Microphone::Start(kRecordingSeconds, kRecordingSampleRate) : nullptr;
    // Leaves before the members change, so an earlier recording stays usable when no new one can
    // start.
    if (!clip) return engine::Log::Warning("Microphone not found.");
    _sampleClip = clip;
    _audioSource = Owner()->GetOrAddComponent<engine::AudioSource>();
    _audioSource->Stop();
    _audioSource->clip = clip;
}

float AudioProcessor::GetRecordingPeak() const {
    std::array<float, 256> latest{};
    if (_sampleClip) _sampleClip->Read(latest, Microphone::Position() - std::ssize(latest));
    // The projection finds the sample of greatest magnitude but returns it with its sign, hence
    // the outer abs: of 0.2 and -0.7 it picks -0.7 and gives 0.7. Without a clip the zeros give 0.
    return std::abs(std::ranges::max(latest, {}, [](float sample) { return std::abs(sample); }));
}

// Needs an earlier successful StartRecord, which sets both the source and the clip.
float AudioProcessor::PlayRecording() {
    _audioSource->Play();
    return _sampleClip->Length();
}

void AudioProcessor::StopRecord() {
    // Does nothing when no recording runs, so StartRecord can call it unconditionally. The
    // recorded clip is kept for playback and saving.
    if (!Microphone::IsRecording()) return;
    Microphone::Stop();
    RestoreGameAudioSource();
}

void AudioProcessor::RestoreGameAudioSource() {
    if (_audioSource) _audioSource->Stop();
}

std::vector<float> AudioProcessor::GetSampleClipData() const {
    return _sampleClip ? _sampleClip->Samples() : std::vector<float>();
}

Ptr<AudioClip> AudioProcessor::GenerateSampleClip(const std::string& sampleName, std::vector<float> samples) {
    // The samples are taken as one channel at the recording rate, so 22050 of them make a clip of
    // two seconds.
    const Ptr<AudioClip> clip = AudioClip::FromSamples(std::move(samples), 1, kRecordingSampleRate);
    clip->SetAssetName(sampleName);
    return clip;
}

} // namespace Script
