#pragma once

#include "core/Prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace ZemCore {
class CoreEvent;
}

namespace Script {

enum class AudioDetectType;

/// Turns the music into what a level reacts to: its loudness, and the beats that the author tapped. It also
/// records the clips of voice blocks. Times are seconds of the music.
class AudioProcessor : public engine::Component {
public:
    using TapList = Ptr<engine::Shared<List<float>>>;

    static constexpr int kSampleSize = 2048;
    static constexpr int kRecordingSampleRate = 11025;

    /// Made at first use, which start-up sees to.
    static AudioProcessor& Instance();

    /// Once for each tap that the music reaches, and at most once a frame.
    Event<> onTapBeats;
    /// By source id, until the level is left.
    Map<int, Ptr<engine::AudioClip>> voiceClips;
    float currentTempo = 0;

    /// That of the whole mix, whatever is asked for; 0 while no music plays.
    float GetRMS(AudioDetectType audioDetectType = {}) const;
    float GetPreProcessedRMS() const;
    /// The loudness of each sixtieth of a second of interleaved samples.
    static List<float> PreProcessRawData(std::span<const float> data, int frequency, int channels);
    static List<float> PreProcessRawData(const engine::AudioClip& clip);
    static float ComputeRMS(std::span<const float> data);
    static float ConvertTodB(float value) { return 20 * std::log10(value); }
    /// Measures the player's latest samples, for a level without a wave form.
    void ProcessMasterOutput();
    float GetMasterPeak() const { return _masterPeak; }

    void StartRecordTap() { _isRecordingTap = true; }
    /// Notes a tap, if taps are being recorded and the music plays.
    void TapForBPM();
    void StopRecordTap();
    void ComputeBPM();
    void ClearTaps() { _tapTimes->clear(); }
    void ResetTapPlayIndex() { _tapPlayIndex = 0; }
    /// Never null, and shared with the level.
    const TapList& GetTapTimes() const { return _tapTimes; }
    void SetTapTimeList(TapList list);
    /// Milliseconds that are added to every tap.
    void SetOffset(std::int64_t offset) { _offset = offset; }
    std::int64_t GetOffset() const { return _offset; }
    bool ShouldPlayTapBeat() const { return !_tapTimes->empty(); }
    void DrawTapLines() const;

    /// "1:15".
    static std::string GetFormattedTime(float time);
    static std::string GetCurrentTime();
    static std::string GetLength();

    /// Three seconds at most. Without a microphone it only warns.
    void StartRecord();
    void StopRecord();
    /// How loud the latest moment of the recording is, from 0 to 1.
    float GetRecordingPeak() const;
    /// Returns its length.
    float PlayRecording();
    void RestoreGameAudioSource();
    std::vector<float> GetSampleClipData() const;
    static Ptr<engine::AudioClip> GenerateSampleClip(const std::string& sampleName,
                                                     std::vector<float> samples);

protected:
    void OnCreated() override;
    void OnLateFrame() override { PlayTaps(); }

private:
    void PlayTaps();
    /// A tap's time with the offset added.
    float Shifted(float tap) const { return tap + static_cast<float>(_offset) / 1000; }
    void HandleGameStateChanged();
    void OnLevelEdit();
    void OnEnterState(const CoreEvent& event);
    void OnGameLevelDestory();
    void HandleAudioWaveForm();

    TapList _tapTimes = Make<engine::Shared<List<float>>>();
    std::int64_t _offset = 0;
    int _tapPlayIndex = 0;
    bool _isRecordingTap = false;
    float _prevTime = 0;
    List<float> _preProcessedAudioData;
    float _masterRMS = 0;
    float _masterPeak = 0;
    Ref<engine::AudioSource> _audioSource;
    Ptr<engine::AudioClip> _sampleClip;
};

} // namespace Script
