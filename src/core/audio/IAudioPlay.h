#pragma once

#include "core/Prelude.h"

namespace engine {
class AudioClip;
}

namespace ZemCore {

/// A whole decoded sound.
class AudioInfo : public Counted {
public:
    int Channels = 0;
    /// Samples a second on each channel.
    int Frequency = 0;
    /// The channels, interleaved.
    List<float> Data;

    static Ptr<AudioInfo> Of(const engine::AudioClip& clip, int firstFrame = 0);
};

/// The loudness of some samples; 0 for none.
float RootMeanSquare(std::span<const float> samples);

/// A player of one piece of music at a time. Times are seconds.
class IAudioPlay {
public:
    virtual ~IAudioPlay() = default;

    /// Ends each `LoadAudio`: with the file's name, or with an empty one on failure.
    Event<const std::string&> AudioLoaded;
    /// A play that was given an end has reached it.
    Event<> AudioPlayEndEvent;

    virtual void LoadAudio(const std::string& fileName, const std::string& folder) = 0;
    /// An end of 0 is the sound's own. False if nothing is loaded.
    virtual bool PlayLoadedAudio(float start, float end, bool loop) = 0;
    virtual float GetPlayedTime() const = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    /// Goes on after a pause.
    virtual void Replay() = 0;
    virtual float GetLoadedAudioLength() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    virtual bool IsPlaying() const = 0;
    /// The loudness of the latest output.
    virtual float GetRms(int sampleCount) = 0;
    virtual void SetLooping(bool loop) = 0;
    virtual void GetOutputData(std::span<float> samples, int channel) = 0;
    /// Empty if nothing is loaded.
    virtual Ptr<AudioInfo> GetAudioInfo(int offset);
    /// The loaded track, which may be read on any thread; null if nothing is loaded.
    virtual Ptr<engine::AudioClip> GetLoadedClip() const = 0;
};

} // namespace ZemCore
