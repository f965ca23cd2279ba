#pragma once

#include "core/audio/IAudioPlay.h"

namespace Script {

class MobileMusic;

/// Plays music through the activity, whose clock counts whole milliseconds. It has no access to the samples.
/// `AudioLoaded` carries the track's whole path.
class AndroidAudio : public Counted, public IAudioPlay {
public:
    AndroidAudio();

    void LoadAudio(const std::string& fileName, const std::string& folder) override;
    void LoadAbsolutePath(const std::string& absolutePath);
    bool PlayLoadedAudio(float start, float end, bool loop) override;
    float GetPlayedTime() const override;
    void Stop() override;
    void Pause() override;
    void Replay() override;
    float GetLoadedAudioLength() const override;
    void SetVolume(float volume) override;
    /// On the activity's own scale.
    float GetVolume() const override;
    bool IsPlaying() const override;
    void SetLooping(bool loop) override;
    float GetRms(int /*sampleCount*/) override { return 1; }
    void GetOutputData(std::span<float> /*samples*/, int /*channel*/) override {}
    Ptr<engine::AudioClip> GetLoadedClip() const override;

private:
    Ref<MobileMusic> _mobileMusic;
};

} // namespace Script
