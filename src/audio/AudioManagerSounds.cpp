/*
 * Plays short sounds on three kinds of audio source: a rotating pool for blocks and players, one
 * source for interface sounds and one looping source for the main interface. A request turns an
 * event into a configured path. Outside the looping sound, the path goes to WithClip, which hands
 * over a cached clip at once or starts a task that loads it in a later frame and then calls back.
 * The looping sound has its own loading task and a flag for a play request that came too early.
 * Volumes are remembered, so that a source made later starts with the last one set.
 */
#include "audio/AndroidAudio.h"
#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/Files.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/AudioConfigData.h"
#include "shell/game/GameSetting.h"

namespace Script {

using engine::AudioClip, engine::AudioSource, engine::Files;

namespace {
std::string SoundPath(std::string_view folder, std::string_view name) {
    return JoinPath(GameConfigData::GetAudioEffectRootPath(folder), name);
}

Ptr<AudioClip> TryLoad(const std::string& path) {
    try {
        return AudioClip::Load(path);
    } catch (const engine::Error&) {
        return {};
    }
}

Ref<AudioSource> NewSource(std::string name, float volume) {
    const Ref<AudioSource> source = SceneObject::Create(std::move(name))->AddComponent<AudioSource>();
    source->SetVolume(volume);
    return source;
}

void PlayOn(AudioSource& source, Ptr<AudioClip> clip) {
    source.clip = std::move(clip);
    source.Play();
}
} // namespace

// A cached clip reaches the callback before this returns; otherwise the callback runs a frame or
// more later, and not at all if the file is missing or fails to load. The task keeps a pointer to
// the cache, so the cache must outlive it.
void AudioManager::WithClip(Clips& cache, const std::string& path, ClipUse use) {
    if (const Ptr<AudioClip> cached = cache.ValueOr(path)) return use(cached);
    if (Files::Exists(path))
        _gameApplication->GetTaskExecutor()->StartTask(LoadClip(&cache, path, std::move(use)));
}

// Path and callback are taken by value because the coroutine goes on after its caller's arguments
// are gone.
Task AudioManager::LoadClip(Clips* cache, std::string path, ClipUse use) {
    co_await engine::NextFrame();
    // Every block of a kind asks in the frame in which the level loads.
    const Ptr<AudioClip> clip = cache->Contains(path) ? cache->At(path) : TryLoad(path);
    if (!clip) co_return;
    // A failed load has left before this point, so it isn't cached and the next request tries the
    // file again.
    cache->TryAdd(path, clip);
    use(clip);
}

void AudioManager::PlaySound(Ptr<AudioClip> clip) {
    if (!clip) return engine::Log::Warning("clip is Null");
    // The pool is a ring and must not be empty. With 8 sources, index 7 is followed by (7 + 1) % 8
    // = 0, so a ninth sound takes over the source that was started longest ago.
    PlayOn(*_pool[_nextInPool], std::move(clip));
    _nextInPool = (_nextInPool + 1) % _pool.size();
}

// Player effects come through here as well, so IsCloseBlock silences them together with the
// blocks. It is asked when the sound is requested, not when the clip arrives.
void AudioManager::PlaySound(const std::string& absolutePath) {
    if (!IsCloseBlock())
        WithClip(_blockClips, absolutePath, {this, [this](Ptr<AudioClip> clip) { PlaySound(clip); }});
}

void AudioManager::PlayBlockSound(const std::string& relativePath) {
    // The name may be one that a downloaded level brought.
    if (const auto path = JoinInside(GameConfigData::GetAudioEffectRootPath("blockSound"), relativePath))
        PlaySound(*path);
}

void AudioManager::PlayBlockEffect(int sourceId, BlockAudioEvent audioEvent) {
    if (const auto sound = _audioConfigData->GetBlockEvent(sourceId, audioEvent))
        PlaySound(SoundPath("blockSound", sound->Path));
}

// Passes an empty callback, since the aim is just to have the clip in the cache when the block
// first sounds.
void AudioManager::LoadBlockEffect(int sourceId, BlockAudioEvent audioEvent) {
    if (const auto sound = _audioConfigData->GetBlockEvent(sourceId, audioEvent))
        WithClip(_blockClips, SoundPath("blockSound", sound->Path), {});
}

void AudioManager::PlayPlayerEffect(int roleId, PlayerAudioEvent audioEvent) {
    if (const auto sound = _audioConfigData->GetPlayer(roleId, audioEvent))
        PlaySound(SoundPath("playerSound", sound->Path));
}

// Gives nothing if the configuration isn't set, has no entry for the event, or names a missing
// file, so callers stop before they make a source.
std::optional<std::string> AudioManager::UISoundPath(UIAudioEvent audioEvent) const {
    const Ptr<AudioData> sound = _audioConfigData ? _audioConfigData->GetUI(audioEvent) : nullptr;
    if (!sound) return {};
    const std::string path = SoundPath("uiSound", sound->Path);
    return Files::Exists(path) ? std::optional(path) : std::nullopt;
}

void AudioManager::PlayUIAudioEffect(UIAudioEvent audioEvent) {
    const auto path = UISoundPath(audioEvent);
    if (!path) return;
    // The source must exist before WithClip is called, because the callback dereferences it and
    // may run at once.
    if (!_uiAudioEffect) _uiAudioEffect = NewSource("uiAudioEffect", _uiVolume);
    WithClip(_uiClips, *path, {this, [this](Ptr<AudioClip> clip) { PlayOn(*_uiAudioEffect, clip); }});
}

void AudioManager::LoadMainUIAudio(UIAudioEvent audioEvent) {
    const auto path = UISoundPath(audioEvent);
    if (!path) return;
    if (!_mainUIAudio) _mainUIAudio = NewSource("mainUIAudio", _uiMainVolume);
    _mainUIAudio->SetLooping(true);
    _gameApplication->GetTaskExecutor()->StartTask(LoadMainClip(*path));
}

Task AudioManager::LoadMainClip(std::string path) {
    co_await engine::NextFrame();
    const Ptr<AudioClip> clip = TryLoad(path);
    if (!clip) co_return engine::Log::Warning("Audio Effect No Find -> {}", path);
    _mainUIAudio->clip = clip;
    // Clears the request as it is honoured, so one early call to PlayMainUIAudio starts the sound
    // once.
    if (std::exchange(_mainUIAudioWanted, false)) _mainUIAudio->Play();
}

void AudioManager::PlayMainUIAudio(UIAudioEvent audioEvent) {
    if (!UISoundPath(audioEvent)) return;
    if (!_mainUIAudio) LoadMainUIAudio(audioEvent);
    // Without a clip the wish is only noted, and LoadMainClip starts the sound when the clip
    // arrives. With a clip the flag goes false and the sound starts here.
    _mainUIAudioWanted = !_mainUIAudio->clip;
    if (_mainUIAudio->clip) _mainUIAudio->Play();
}

void AudioManager::StopMainUIAudio() {
    // Also withdraws a request that is still waiting for its clip; otherwise the sound would start
    // after it was stopped.
    _mainUIAudioWanted = false;
    if (_mainUIAudio) _mainUIAudio->Stop();
}

void AudioManager::SetSoundVolume(float volume) {
    _uiMainVolume = volume;
    if (_mainUIAudio) _mainUIAudio->SetVolume(volume);
    if (_audio) _audio->SetVolume(volume);
}

void AudioManager::SetSoundEffectVolume(float volume) {
    SetUIAudioVolume(volume);
    SetBlockVolume(volume);
}

void AudioManager::SetUIAudioVolume(float volume) {
    _uiVolume = volume;
    if (_uiAudioEffect) _uiAudioEffect->SetVolume(volume);
}

void AudioManager::SetBlockVolume(float volume) {
    _blockVolume = volume;
    for (const Ref<AudioSource>& source : _pool)
        if (source) source->SetVolume(volume);
}

float AudioManager::GetSoundVolume() { return _uiVolume = _blockVolume = GameSetting::SoundEffectVolume(); }

} // namespace Script
