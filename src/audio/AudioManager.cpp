/*
 * Finds a track in the music stores, has the player load it and starts it once the load ends. A
 * play request leaves its range and loop in the fields and raises _playOnLoad; the player's
 * AudioLoaded event then leads through OnAudioLoaded to PlayCurrentAudio. A plain load takes the
 * same way without the flag, and so only announces its end. The player exists from
 * OnGameApplicationInited on, the account's store from the first login.
 */
#include "audio/AudioManager.h"

#include "account/AccountModule.h"
#include "audio/AndroidAudio.h"
#include "audio/AudioProcessor.h"
#include "audio/RemoteAudioFileManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/Files.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/GameSetting.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

namespace {
/// "Song.mp3_<md5>" is stored as "<md5>.mp3". Empty for a key too short to hold a sum.
std::string FileNameOfKey(const std::string& key) {
    constexpr std::size_t kMd5Length = 32;
    // Guards the subtraction below, which would wrap around for a shorter key. "Song.mp3_" and a
    // sum make 41 characters; 41 - 32 - 1 leaves the 8 of "Song.mp3", whose extension goes behind
    // the sum.
    if (key.size() <= kMd5Length) return {};
    const engine::Path name = key.substr(0, key.size() - kMd5Length - 1);
    return key.substr(key.size() - kMd5Length) + name.extension().string();
}

std::string CacheFolder() { return GameConfigData::GetAudioCacheFolderPath("").value(); }
} // namespace

AudioManager* AudioManager::GetInstance() { return &engine::Singleton<AudioManager>(); }

void AudioManager::OnGameApplicationInited() {
    _selectMusicFileManager = Make<RemoteAudioFileManager>(GameConfigData::GetAudioPackgeRootPath());
    _remoteMusicFileManager = Make<RemoteAudioFileManager>(CacheFolder());
    _audio = Make<AndroidAudio>();
    // Without a hold on this manager, which owns the player.
    _audio->AudioLoaded += [this](const std::string& name) { OnAudioLoaded(name); };
    _audioConfigData = DataConfigManager::GetInstance()->GetAudioConfigData();

    const Ref<SceneObject> pool = SceneObject::Create("audio");
    for (Ref<engine::AudioSource>& source : _pool) source = pool->AddComponent<engine::AudioSource>();
    SetSoundVolume(GameSetting::SoundVolume());
    SetSoundEffectVolume(GetSoundVolume());
}

void AudioManager::OnGameModuleInited() {
    GetModule<AccountModule>()->LoginSuccessedEvent += {this, &AudioManager::OnLoginSuccess};
}

void AudioManager::OnLoginSuccess() {
    // Made anew at every login, from the user's path as it is at that moment.
    _localMusicFileManager =
        Make<RemoteAudioFileManager>(LocalStorageManager::GetInstance()->GetUserAudioPath());
}

void AudioManager::LoadAudio(Ptr<AudioSavedInfo> audioInfo) {
    if (!audioInfo) return;
    // A built-in track is looked up by its song name, and the file name comes from the store's own
    // record, so the sum in the given record need not match. Without such a record the key
    // decides, as for other types.
    if (audioInfo->AudioFileType == AudioFileInfoType::Internal)
        if (const auto builtIn = _selectMusicFileManager->GetAudioInfoBySongName(audioInfo->Name))
            return LoadAudioByFileName(builtIn->GetMd5FullName(), _selectMusicFileManager->GetPath());
    LoadAudio(audioInfo->GetKey());
}

void AudioManager::LoadAudio(const std::string& key) {
    for (const Ptr<RemoteAudioFileManager>& store : Stores())
        if (store->HasAudioByName(key))
            return LoadAudioByFileName(store->GetAudioFileNameByAudioName(key), store->GetPath());
    // No store knows the key, so the file name is worked out from the key itself.
    LoadAudioByFileName(FileNameOfKey(key), CacheFolder());
}

void AudioManager::LoadAudioByFileName(const std::string& fileName, const std::string& path) {
    if (engine::Files::IsPlainName(fileName)) return _audio->LoadAudio(fileName, path);
    // Nothing will load, so the waiting play is called off. This comes before the event, so that a
    // play which a listener starts there keeps its flag.
    _playOnLoad = false;
    AudioLoadedEvent({});
}

void AudioManager::PlayAudio(Ptr<AudioSavedInfo> audioInfo, float startTime, float endTime, bool isLoop) {
    if (audioInfo) Request(audioInfo->GetKey(), startTime, endTime, isLoop, [&] { LoadAudio(audioInfo); });
}

void AudioManager::PlayAudio(const std::string& key, float startTime, float endTime, bool isLoop) {
    Request(key, startTime, endTime, isLoop, [&] { LoadAudio(key); });
}

void AudioManager::PlayAbsolutePathAudio(const std::string& absolutePath, bool isLoop) {
    // Requests for a path are compared by file name alone, and two folders can hold the same name.
    // Forgetting the current track forces a load.
    _currentAudio.clear();
    Request(engine::Path(absolutePath).filename(), 0, 0, isLoop,
            [&] { _audio->LoadAbsolutePath(absolutePath); });
}

void AudioManager::Request(const std::string& name, float startTime, float endTime, bool isLoop,
                           const Action<>& load) {
    // Kept in fields because the play may start only later, when the load has ended.
    _startTime = startTime;
    _endTime = endTime;
    _isLoop = isLoop;
    // The same name goes straight to the player, without a load and so without an
    // AudioLoadedEvent.
    if (name == _currentAudio) return PlayCurrentAudio(startTime, endTime);
    // Raised before the load, which may end or fail within the call.
    _playOnLoad = true;
    load();
    // A flag that is still up means that the load is pending. If it ended within the call,
    // OnPlayImmediately has set the name; if it failed, the name stays as it was.
    if (_playOnLoad) _currentAudio = name;
}

void AudioManager::OnAudioLoaded(const std::string& name) {
    // Taken and lowered before the event, so that a request made by a listener is not mistaken for
    // this one.
    const bool play = std::exchange(_playOnLoad, false);
    _audio->Stop();
    AudioLoadedEvent(name);
    if (play) OnPlayImmediately(name);
}

void AudioManager::OnPlayImmediately(const std::string& name) {
    _currentAudio = name;
    PlayCurrentAudio(_startTime, _endTime);
}

void AudioManager::PlayCurrentAudio(float startTime, float endTime) {
    _audio->PlayLoadedAudio(startTime, endTime, _isLoop);
}

void AudioManager::PlayCurrentAudio(float time, float endTime, bool loop) {
    _isLoop = loop;
    PlayCurrentAudio(time, endTime);
}

void AudioManager::StopPlay() {
    _startTime = _endTime = 0;
    // Without a name, the next request for the same track loads it again. A load under way still
    // ends with its event, but does not play.
    _currentAudio.clear();
    _playOnLoad = false;
    _audio->Stop();
}

void AudioManager::Pause() { _audio->Pause(); }
void AudioManager::Replay() { _audio->Replay(); }
void AudioManager::SetLooping(bool loop) { _audio->SetLooping(loop); }
// May be asked before there is a player, unlike the calls around it.
bool AudioManager::IsPlaying() const { return _audio && _audio->IsPlaying(); }
float AudioManager::GetLoadedAudioLength() const { return _audio->GetLoadedAudioLength(); }
float AudioManager::GetCurrentAudioTime() const { return _audio->GetPlayedTime(); }
float AudioManager::GetRms() const { return _audio->GetRms(2048); }
void AudioManager::GetOutputData(std::span<float> sample, int channel) const {
    _audio->GetOutputData(sample, channel);
}

// Blocks the caller until the measuring is done.
std::optional<List<float>> AudioManager::GetAudioData() const { return MeasureAudioData().get(); }

std::future<std::optional<List<float>>> AudioManager::MeasureAudioData() const {
    std::optional<Ptr<engine::AudioClip>> track;
    // The clip is fetched on the caller's thread, and the task works on that alone, without
    // touching the manager. The outer optional tells a missing player from a player without a
    // clip.
    if (_audio) track = _audio->GetLoadedClip();
    // The destructor of a future from std::async waits for its task, so a caller that drops the
    // result at once still blocks.
    return std::async(std::launch::async, [track = std::move(track)]() -> std::optional<List<float>> {
        if (!track) return std::nullopt;
        return *track ? AudioProcessor::PreProcessRawData(**track) : List<float>();
    });
}

} // namespace Script
