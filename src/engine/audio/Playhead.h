#pragma once

#include "engine/audio/ClipReader.h"
#include "engine/audio/Voice.h"

namespace engine {

/// The side of a voice that the sound device's thread runs: it turns the clip into the mixer's format.
class Playhead {
public:
    /// The mixer's format is stereo at this rate.
    static constexpr int kFrequency = 44100;
    static constexpr int kBlockFrames = 512;

    Playhead(Ptr<AudioClip> clip, Voice::Range range, double position, float initialVolume);
    ~Playhead();

    /// Set from the main thread. Changes of loudness take one block, so that they do not click.
    std::atomic<float> volume;
    std::atomic<bool> loops = false;
    std::atomic<bool> isPaused = false;
    std::atomic<bool> isStopped = false;

    /// Adds the next frames, at most a block, to `stereo`.
    void MixInto(std::span<float> stereo);
    /// It was stopped, and has faded out.
    bool IsSpent() const { return isStopped && _gain == 0; }
    double SecondsMixed() const { return static_cast<double>(_framesMixed) / kFrequency; }

private:
    struct Resampler;

    /// The next frames at the clip's own rate; silence after the end.
    void ReadStereo(std::span<float> stereo);

    Ptr<AudioClip> _clip;
    ClipReader _reader;
    std::unique_ptr<Resampler> _resampler;
    std::vector<float> _interleaved;
    std::int64_t _startFrame;
    std::int64_t _endFrame;
    std::int64_t _frame;
    float _gain;
    std::atomic<std::int64_t> _framesMixed = 0;
};

} // namespace engine
