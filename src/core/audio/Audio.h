#pragma once

#include "core/application/GameApplicationModule.h"
#include "core/audio/IAudioPlay.h"

#include <filesystem>

namespace engine {
class AudioSource;
}

namespace ZemCore {

/// Plays music through one audio source of the scene. The end of a range is noticed at a physics step.
class Audio : public GameApplicationModule, public IAudioPlay {
public:
    explicit Audio(GameApplication* application) : GameApplicationModule(application, nullptr) {}

    Ref<engine::AudioSource> GetAudioSource() const { return _source; }

    /// A name without an extension is a ".wav", and an empty folder is the application's audio folder. The
    /// name asked for last is announced again without loading; any other ends the load that is under way.
    void LoadAudio(const std::string& fileName, const std::string& folder) override;
    bool PlayLoadedAudio(float start, float end, bool loop) override;
    float GetPlayedTime() const override;
    void Stop() override;
    void Pause() override;
    void Replay() override;
    float GetLoadedAudioLength() const override;
    void SetVolume(float volume) override;
    float GetVolume() const override;
    bool IsPlaying() const override;
    float GetRms(int sampleCount) override;
    void SetLooping(bool loop) override;
    /// Always the first channel.
    void GetOutputData(std::span<float> samples, int channel) override;
    Ptr<engine::AudioClip> GetLoadedClip() const override;

private:
    void InitModule() override;
    Task Announce(std::string fileName);
    Task Load(std::string fileName, std::filesystem::path folder);
    void CheckComplete();

    Ref<engine::AudioSource> _source;
    std::string _fileName;
    TaskHandle _load;
    float _startTime = 0;
    float _endTime = 0;
};

} // namespace ZemCore
