/*
 * Reads a track on another thread and plays it through one voice, which each start replaces. Load
 * leaves a future behind; Report, driven by the mixer, collects it and raises the events, so
 * listeners do not run on the loading thread. Play marks an end as due and Stop clears the mark,
 * so a track stopped by hand reports no end.
 */
#include "engine/audio/MusicStream.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace engine {

namespace {
/// Whole milliseconds, without losing one to the rounding of a time that was given in them.
int ToMilliseconds(double seconds) { return ToInt(seconds * 1000 + 1e-6); }
} // namespace

MusicStream::MusicStream() { Mixer::Watch(*this); }

MusicStream::~MusicStream() {
    Stop();
    Mixer::Unwatch(*this);
}

void MusicStream::Load(const std::filesystem::path& file) {
    Stop();
    _clip = nullptr;
    _loading = std::async(std::launch::async, AudioClip::Load, file);
}

void MusicStream::Play(int startMs, int endMs, bool loops) {
    Stop();
    if (!_clip) return;
    // Milliseconds become seconds, so 1500 gives 1.5; an end of 0 stays 0, which Voice::Play takes
    // as the clip's end.
    _voice = Voice::Play(_clip, {startMs / 1000.0, endMs / 1000.0}, _volume, loops);
    // Started from a physics step, it keeps pace with the steps that this frame has yet to run.
    if (Time::InStep()) _voice->Seek(_voice->Position() + Time::StepFraction() * Time::FixedDelta());
    _isEndDue = true;
}

void MusicStream::Pause() {
    if (_voice) _voice->SetPaused(true);
}

void MusicStream::Resume() {
    if (_voice) _voice->SetPaused(false);
}

void MusicStream::Stop() {
    _isEndDue = false;
    if (const Ptr<Voice> voice = std::exchange(_voice, nullptr)) voice->Stop();
}

bool MusicStream::IsPlaying() const { return _voice && !_voice->IsPaused() && !_voice->IsFinished(); }
int MusicStream::PositionMs() const { return _voice ? ToMilliseconds(_voice->Position()) : 0; }
int MusicStream::LengthMs() const { return _clip ? ToMilliseconds(_clip->Duration()) : 0; }

void MusicStream::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) _voice->SetVolume(_volume);
}

void MusicStream::SetLooping(bool loops) {
    if (_voice) _voice->SetLooping(loops);
}

void MusicStream::RecentOutput(std::span<float> samples) const {
    _voice ? _voice->RecentOutput(samples) : void(std::ranges::fill(samples, 0.0f));
}

void MusicStream::Report(bool waitForLoad) {
    // The flag is set only while a voice is held, so the voice needs no null test. It is cleared
    // before the event because a listener may call Play and set it again.
    if (_isEndDue && _voice->IsFinished()) {
        _isEndDue = false;
        return ended();
    }
    if (!_loading.valid()) return;
    if (!waitForLoad && _loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        // Taking the result empties the future, so a load is reported once. If this throws, the
        // clip stays null, as Load left it, and listeners get false.
        _clip = _loading.get();
    } catch (const std::exception& error) {
        Log::Warning("Cannot load the music: {}", error.what());
    }
    loaded(static_cast<bool>(_clip));
}

} // namespace engine
