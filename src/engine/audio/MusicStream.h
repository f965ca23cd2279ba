#pragma once

#include "engine/audio/Voice.h"
#include "engine/base/Event.h"

#include <future>

namespace engine {

/// Plays one track from a file, with a clock in milliseconds. Its events are raised from `Mixer::Update`.
class MusicStream : public Counted {
public:
    MusicStream();
    ~MusicStream() override;

    /// With whether the file could be read. A load that a later one overtakes is not reported.
    Event<bool> loaded;
    /// The end of the range was reached without looping.
    Event<> ended;

    /// Stops and drops the present track, and reads the file in the background.
    void Load(const std::filesystem::path& file);
    /// Empty until a load has succeeded.
    const Ptr<AudioClip>& Clip() const { return _clip; }

    /// An end of 0 is the track's end; a loop repeats the range. Does nothing without a track.
    void Play(int startMs, int endMs, bool loops);
    void Pause();
    /// Goes on after `Pause`.
    void Resume();
    /// Rewinds to 0.
    void Stop();
    bool IsPlaying() const;
    /// Stays at the end of the range after reaching it.
    int PositionMs() const;
    int LengthMs() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetLooping(bool loops);
    /// The most recent samples of the first channel.
    void RecentOutput(std::span<float> samples) const;

private:
    friend class Mixer;

    void Report(bool waitForLoad);

    std::future<Ptr<AudioClip>> _loading;
    Ptr<AudioClip> _clip;
    Ptr<Voice> _voice;
    float _volume = 1;
    bool _isEndDue = false;
};

} // namespace engine
