/*
 * Turns a clip into stereo at the mixer's rate and adds it to the block being mixed. MixInto pulls
 * frames through ReadStereo, directly when the rates agree and otherwise through a resampler that
 * calls back for input. Volume, pause and stop arrive through atomics, which MixInto samples once
 * per call and answers with a ramp of the gain.
 */
#include "engine/audio/Playhead.h"

#include "engine/base/Math.h"

#include <samplerate.h>

namespace engine {

struct Playhead::Resampler {
    Playhead& owner;
    std::array<float, 2 * kBlockFrames> input{};
    SRC_STATE* state = nullptr;

    explicit Resampler(Playhead& playhead) : owner(playhead) {
        int error = 0;
        state = src_callback_new(Supply, SRC_SINC_FASTEST, 2, &error, this);
        if (!state) Fail("cannot resample a sound: {}", src_strerror(error));
    }
    ~Resampler() { src_delete(state); }

    // Libsamplerate calls this when it runs short of input. It hands over a full block even past
    // the clip's end, since a count of 0 would tell the library that the input is over.
    static long Supply(void* context, float** frames) {
        Resampler& self = *static_cast<Resampler*>(context);
        self.owner.ReadStereo(self.input);
        *frames = self.input.data();
        return kBlockFrames;
    }
};

// A start at 0 has its full volume at once, which keeps the attack; a start further in fades up
// from 0, as the waveform there need not be at zero.
Playhead::Playhead(Ptr<AudioClip> clip, Voice::Range range, double position, float initialVolume)
    : volume(initialVolume),
      _clip(std::move(clip)),
      _reader(*_clip),
      _interleaved(kBlockFrames * _clip->Channels()),
      _startFrame(std::llround(range.start * _clip->Frequency())),
      _endFrame(std::llround(range.end * _clip->Frequency())),
      _frame(std::llround(position * _clip->Frequency())),
      _gain(position == 0 ? initialVolume : 0) {
    _reader.Seek(_frame);
    if (_clip->Frequency() != kFrequency) _resampler = std::make_unique<Resampler>(*this);
}

Playhead::~Playhead() = default;

void Playhead::MixInto(std::span<float> stereo) {
    const bool isSilenced = isPaused || isStopped;
    // A pause or stop still mixes one block that fades to 0. After that neither the read position
    // nor the count of mixed frames moves.
    if (isSilenced && _gain == 0) return;

    const auto frames = std::ssize(stereo) / 2;
    std::array<float, 2 * kBlockFrames> block{};
    if (_resampler)
        src_callback_read(_resampler->state, double{kFrequency} / _clip->Frequency(), frames, block.data());
    else
        ReadStereo(std::span(block).first(stereo.size()));

    // Going from 1 to 0 over 1024 samples, sample 512 is scaled by 0.5.
    const float from = std::exchange(_gain, isSilenced ? 0 : volume.load());
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] += block[i] * Lerp(from, _gain, static_cast<float>(i) / static_cast<float>(stereo.size()));
    _framesMixed += frames;
}

void Playhead::ReadStereo(std::span<float> stereo) {
    const int channels = _clip->Channels();
    std::ranges::fill(stereo, 0.0f);
    while (!stereo.empty()) {
        if (_frame >= _endFrame) {
            // An empty range must return even when it loops, or the span would never fill.
            if (!loops || _endFrame <= _startFrame) return;
            _reader.Seek(_frame = _startFrame);
        }
        // Frames that a damaged file lacks pass as silence, so that sound and clock stay together.
        const std::int64_t wanted = std::min<std::int64_t>(std::ssize(stereo) / 2, _endFrame - _frame);
        const std::int64_t read = _reader.Read(std::span(_interleaved).first(wanted * channels));
        for (std::int64_t i = 0; i < read; ++i) {
            stereo[2 * i] = _interleaved[i * channels];
            // The added index is 0 for mono, which doubles its channel, and 1 otherwise; channels
            // past the second are dropped.
            stereo[2 * i + 1] = _interleaved[i * channels + (channels > 1)];
        }
        _frame += wanted;
        stereo = stereo.subspan(2 * wanted);
    }
}

} // namespace engine
