#pragma once

#include "audio/AudioEvents.h"
#include "audio/AudioInfoBase.h"
#include "shell/game/ManagerBase.h"

#include <future>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Script {

class AndroidAudio;
class AudioConfigData;
class RemoteAudioFileManager;
struct AudioData;

/// All of the game's sound: the level's music and its clock, the three music stores, and the short sounds.
/// Nothing plays before the application has been configured. Times are seconds, and an end of 0 is the
/// track's own.
class AudioManager : public ManagerBase {
public:
    static AudioManager* GetInstance();

    /// Ends every load, with the player stopped; with an empty text if there was nothing that could be
    /// loaded.
    Event<const std::string&> AudioLoadedEvent;
    Event<const std::string&> AudioCompleteEvent;
    /// A track has been saved into the account's own store.
    Event<> LocalAudioSavedEvent;

    /// Looks in the built-in, the account's and the downloaded store, and then in the cache folder.
    void LoadAudio(Ptr<AudioSavedInfo> audioInfo);
    void LoadAudio(const std::string& key);
    void LoadAudioByFileName(const std::string& fileName, const std::string& path);
    /// These three load, and play as soon as that is done.
    void PlayAudio(Ptr<AudioSavedInfo> audioInfo, float startTime, float endTime, bool isLoop);
    void PlayAudio(const std::string& key, float startTime, float endTime, bool isLoop);
    void PlayAbsolutePathAudio(const std::string& absolutePath, bool isLoop);
    /// Loops as the last request did.
    void PlayCurrentAudio(float startTime, float endTime);
    void PlayCurrentAudio(float time, float endTime, bool loop);
    void Pause();
    /// Goes on after a pause.
    void Replay();
    /// Also calls off a play that is waiting for its load.
    void StopPlay();
    void SetLooping(bool loop);
    bool IsPlaying() const;
    float GetLoadedAudioLength() const;
    /// The music clock, which steps in milliseconds.
    float GetCurrentAudioTime() const;
    float GetRms() const;
    void GetOutputData(std::span<float> sample, int channel) const;
    /// The loudness of the loaded track at each sixtieth of a second. Nothing without a player, and an empty
    /// list from one that gives no samples.
    std::optional<List<float>> GetAudioData() const;
    /// The same, measured beside the game.
    std::future<std::optional<List<float>>> MeasureAudioData() const;
    void ConvertMp3ToWav(const std::string& /*input*/, const std::string& /*output*/) {}

    /// Eight of these can sound at once; a ninth cuts off the oldest. A missing file plays nothing.
    void PlaySound(Ptr<engine::AudioClip> clip);
    void PlaySound(const std::string& absolutePath);
    void PlayBlockSound(const std::string& relativePath);
    void PlayBlockEffect(int sourceId, BlockAudioEvent audioEvent);
    void PlayPlayerEffect(int roleId, PlayerAudioEvent audioEvent);
    /// Loads ahead, so that the first play is on time.
    void LoadBlockEffect(int sourceId, BlockAudioEvent audioEvent);
    void ClearBlockEffect() { _blockClips.clear(); }
    /// Cuts off the interface sound before it.
    void PlayUIAudioEffect(UIAudioEvent audioEvent);
    /// The looping music of the menus. Once it has a clip, `PlayMainUIAudio` plays that one.
    void LoadMainUIAudio(UIAudioEvent audioEvent);
    void PlayMainUIAudio(UIAudioEvent audioEvent);
    void StopMainUIAudio();

    /// The music's.
    void SetSoundVolume(float volume);
    void SetSoundEffectVolume(float volume);
    void SetUIAudioVolume(float volume);
    void SetBlockVolume(float volume);
    float GetBlockVolume() const { return _blockVolume; }
    bool IsCloseBlock() const { return _blockVolume == 0; }
    /// Takes over the stored volume of the effects, and returns it.
    float GetSoundVolume();

    /// Empty for a type that names no single store, and for the account's own before the first login.
    Ptr<RemoteAudioFileManager> GetAudioFileManager(AudioFileInfoType type) const;
    List<Ptr<AudioSavedInfo>> GetAudioInfo(AudioFileInfoType type) const;
    Ptr<AudioSavedInfo> GetAudioInfo(AudioFileInfoType type, const std::string& key) const;
    Ptr<AudioSavedInfo> GetAudioInfo(AudioFileInfoType type, std::int64_t resId) const;
    /// Into the store of the record's type.
    bool SaveAudio(Ptr<AudioSavedInfo> info, std::span<const std::uint8_t> data);
    /// From the account's own store.
    bool DeleteAudio(const std::string& key);
    void DeleteAllLocalAudio();
    /// From the first store that has the file, or else those of the default track.
    std::optional<Bytes> GetAudioBytes(const std::string& fileName, AudioFileInfoType unused = {}) const;
    std::optional<Bytes> GetDefaultAudioBytes() const;
    bool HasAudioFile(const std::string& fileName, AudioFileInfoType type) const;
    bool HasAudioFile(const std::string& fileName) const;

protected:
    void OnGameApplicationInited() override;
    void OnGameModuleInited() override;

private:
    using Clips = Map<std::string, Ptr<engine::AudioClip>>;
    using ClipUse = Action<Ptr<engine::AudioClip>>;

    void OnLoginSuccess();
    /// Those that exist, in the order in which they are searched.
    List<Ptr<RemoteAudioFileManager>> Stores() const;

    void Request(const std::string& name, float startTime, float endTime, bool isLoop, const Action<>& load);
    void OnAudioLoaded(const std::string& name);
    void OnPlayImmediately(const std::string& name);

    /// Nothing without a record or a file.
    std::optional<std::string> UISoundPath(UIAudioEvent audioEvent) const;
    /// Uses a cached clip at once, and any other a frame later.
    void WithClip(Clips& cache, const std::string& path, ClipUse use);
    Task LoadClip(Clips* cache, std::string path, ClipUse use);
    Task LoadMainClip(std::string path);

    Ptr<AndroidAudio> _audio;
    std::string _currentAudio;
    float _startTime = 0, _endTime = 0;
    bool _isLoop = false;
    bool _playOnLoad = false;

    Ptr<RemoteAudioFileManager> _selectMusicFileManager, _localMusicFileManager, _remoteMusicFileManager;

    Ptr<AudioConfigData> _audioConfigData;
    Clips _uiClips, _blockClips;
    Ref<engine::AudioSource> _mainUIAudio, _uiAudioEffect;
    bool _mainUIAudioWanted = false;
    std::array<Ref<engine::AudioSource>, 8> _pool;
    std::size_t _nextInPool = 0;
    float _uiMainVolume = 1, _uiVolume = 1, _blockVolume = 1;
};

} // namespace Script
