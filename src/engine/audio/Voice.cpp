/*
 * Keeps the game's side of a playing sound and passes each change on to a playhead when there is
 * one. Seek makes a new playhead instead of moving the old one, which is flagged to fade out.
 * Advance moves the clock and finishes the voice at the end of a range that does not loop.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Playhead.h"
#include "engine/base/Math.h"

namespace engine {

namespace {
/// How long a sample takes from the mixer to the ear, on average.
constexpr double kLatency = 1.5 * Playhead::kBlockFrames / Playhead::kFrequency;
/// The device reports in blocks, so the clock takes on only this share of the difference in each frame.
constexpr double kSteering = 0.05;
/// Beyond this many seconds it takes on all of it.
constexpr double kLargestDrift = 0.1;
} // namespace

Ptr<Voice> Voice::Play(Ptr<AudioClip> clip, Range range, float volume, bool loops) {
    const Ptr<Voice> voice = Make<Voice>();
    // For a clip of 3 seconds, a range of 1 to 5 becomes 1 to 3; a start past the end is pulled
    // back to it.
    const double end = range.end > 0 ? std::min(range.end, clip->Duration()) : clip->Duration();
    voice->_range = {Clamp(range.start, 0, end), end};
    voice->_clip = std::move(clip);
    voice->_volume = Clamp01(volume);
    voice->_loops = loops;
    // Comes after the fields are set, because it copies them into the new playhead.
    voice->Seek(range.start);
    Mixer::Add(voice);
    return voice;
}

void Voice::Stop() {
    _isFinished = true;
    if (const auto playhead = std::exchange(_playhead, nullptr)) playhead->isStopped = true;
}

void Voice::SetPaused(bool paused) {
    _isPaused = paused;
    if (_playhead) _playhead->isPaused = paused;
}

void Voice::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_playhead) _playhead->volume = _volume;
}

void Voice::SetLooping(bool loops) {
    _loops = loops;
    if (_playhead) _playhead->loops = loops;
}

void Voice::Seek(double seconds) {
    if (_isFinished) return;
    _position = seconds > _range.start ? std::min(seconds, _range.end) : _range.start;
    // A new playhead counts its frames from 0, so the time compared with it must restart too.
    _elapsed = 0;
    if (!Mixer::HasDevice()) return;

    if (_playhead) _playhead->isStopped = true;
    _playhead = std::make_shared<Playhead>(_clip, _range, _position, _volume);
    _playhead->loops = _loops;
    _playhead->isPaused = _isPaused;
    Mixer::Add(_playhead);
}

void Voice::Advance(double seconds) {
    if (_isPaused || _isFinished) return;
    if (_playhead) {
        // Drift is how far the heard sound is ahead of the clock. At 0.02, a step of 0.016 becomes
        // 0.017; at 0.2, it becomes 0.216. The floor of 0 makes a clock that is ahead wait, not
        // run backwards.
        const double drift = _playhead->SecondsMixed() - kLatency - (_elapsed + seconds);
        seconds = std::max(seconds + drift * (std::abs(drift) > kLargestDrift ? 1 : kSteering), 0.0);
    }
    _elapsed += seconds;
    _position += seconds;
    if (_position < _range.end) return;

    if (_loops && _range.end > _range.start) {
        // Keeps the overshoot: in a range of 1 to 3, position 3.5 becomes 1.5. The playhead wraps
        // by itself, so no seek is needed.
        _position = _range.start + std::fmod(_position - _range.start, _range.end - _range.start);
    } else {
        _position = _range.end;
        Stop();
    }
}

void Voice::RecentOutput(std::span<float> samples) const {
    std::ranges::fill(samples, 0.0f);
    if (_isPaused || _isFinished) return;
    const int channels = _clip->Channels();
    const std::int64_t now = std::llround(_position * _clip->Frequency());
    // Near the clip's start fewer samples lie behind the position than were asked for; with 100
    // for a span of 256, the first 156 stay zero.
    const std::span<float> heard = samples.last(std::min<std::size_t>(samples.size(), now));
    std::vector<float> interleaved(heard.size() * channels);
    _clip->Read(interleaved, now - std::ssize(heard));
    for (std::size_t i = 0; i < heard.size(); ++i) heard[i] = interleaved[i * channels] * _volume;
}

} // namespace engine
