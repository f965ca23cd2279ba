/*
 * Steers two sorts of voice: `_voice`, which `Play` replaces each time, and `_extras`, which
 * `PlayOnce` adds to. Pausing, stopping and volume reach both, while looping, position and recent
 * output concern `_voice` alone. Disabling the component stops them all.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("volume", &AudioSource::_volume)
        .Field("loop", &AudioSource::_loops)
        .Method("Play", &AudioSource::Play);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (_voice) _voice->Stop();
    // On an inactive source, or with no clip, the old voice is still stopped and nothing takes its
    // place.
    _voice = clip && IsActiveAndEnabled() ? Voice::Play(clip, {}, _volume, _loops) : nullptr;
}

void AudioSource::PlayOnce(Ptr<AudioClip> sound, float volumeScale) {
    if (!sound || !IsActiveAndEnabled()) return;
    // Finished extras are cleared out here, so the list does not grow with every sound ever
    // played.
    std::erase_if(_extras, [](const Extra& extra) { return extra.voice->IsFinished(); });
    _extras.push_back({Voice::Play(std::move(sound), {}, _volume * volumeScale, false), volumeScale});
}

void AudioSource::Stop() {
    if (const Ptr<Voice> voice = std::exchange(_voice, nullptr)) voice->Stop();
    for (const Extra& extra : _extras) extra.voice->Stop();
    _extras.clear();
}

void AudioSource::Pause() { SetPaused(true); }
void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
    if (_voice) _voice->SetPaused(paused);
    for (const Extra& extra : _extras) extra.voice->SetPaused(paused);
}

bool AudioSource::IsPlaying() const {
    const auto sounds = [](const Ptr<Voice>& voice) {
        return voice && !voice->IsPaused() && !voice->IsFinished();
    };
    return sounds(_voice) || std::ranges::any_of(_extras, sounds, &Extra::voice);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) _voice->SetVolume(_volume);
    // Each extra keeps its own scale, so one started at 0.5 goes to 0.2 when the source's volume
    // is set to 0.4.
    for (const Extra& extra : _extras) extra.voice->SetVolume(_volume * extra.volumeScale);
}

void AudioSource::SetLooping(bool loops) {
    _loops = loops;
    if (_voice) _voice->SetLooping(loops);
}

float AudioSource::Position() const {
    return _voice && !_voice->IsFinished() ? static_cast<float>(_voice->Position()) : 0;
}

void AudioSource::SetPosition(float seconds) {
    if (_voice) _voice->Seek(seconds);
}

void AudioSource::RecentOutput(std::span<float> samples) const {
    _voice ? _voice->RecentOutput(samples) : void(std::ranges::fill(samples, 0.0f));
}

} // namespace engine
