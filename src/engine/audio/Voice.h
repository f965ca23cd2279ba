#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

class Playhead;

/// One playing of one clip. Its clock runs on the frame's real time, steered by the sound device if there is
/// one, so it is smooth and works without a device too.
class Voice : public Counted {
public:
    /// In seconds. An end of 0, or past the clip's, is the clip's.
    struct Range {
        double start = 0;
        double end = 0;
    };

    /// Starts at once. The mixer holds it until it finishes.
    static Ptr<Voice> Play(Ptr<AudioClip> clip, Range range, float volume, bool loops);

    void Stop();
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }
    /// It was stopped, or has reached its end.
    bool IsFinished() const { return _isFinished; }
    void SetVolume(float volume);
    void SetLooping(bool loops);
    /// Seconds into the clip.
    double Position() const { return _position; }
    void Seek(double seconds);
    /// The first channel's samples that lead up to the position, at the voice's volume.
    void RecentOutput(std::span<float> samples) const;

private:
    friend class Mixer;

    void Advance(double seconds);

    Ptr<AudioClip> _clip;
    Range _range;
    double _position = 0;
    /// Seconds played since the last seek, which loops do not reset.
    double _elapsed = 0;
    float _volume = 1;
    bool _loops = false;
    bool _isPaused = false;
    bool _isFinished = false;
    /// The sound device's side; empty without one.
    std::shared_ptr<Playhead> _playhead;
};

} // namespace engine
