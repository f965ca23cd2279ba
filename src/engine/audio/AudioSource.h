#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Plays clips for its object, on real time. It falls silent when it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// What the next `Play` plays.
    Ptr<AudioClip> clip;
    bool playOnEnable = false;

    /// Plays `clip` from its start, in place of what `Play` was playing.
    void Play();
    /// Plays a clip once, alongside whatever else is playing.
    void PlayOnce(Ptr<AudioClip> sound, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsLooping() const { return _loops; }
    void SetLooping(bool loops);
    /// Seconds into `clip`; 0 while it is stopped.
    float Position() const;
    void SetPosition(float seconds);
    /// The most recent samples of the first channel.
    void RecentOutput(std::span<float> samples) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    struct Extra {
        Ptr<Voice> voice;
        float volumeScale = 1;
    };

    void SetPaused(bool paused);

    Ptr<Voice> _voice;
    std::vector<Extra> _extras;
    float _volume = 1;
    bool _loops = false;
};

} // namespace engine
