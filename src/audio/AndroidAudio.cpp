/*
 * Puts the audio interface on top of the player inside a MobileMusic component, which the
 * constructor creates on a scene object of its own. Calls go down to that player with seconds
 * turned into milliseconds, and its two events come back up as AudioLoaded and AudioPlayEndEvent.
 */
#include "audio/AndroidAudio.h"

#include "audio/MobileMusic.h"
#include "core/application/GameApplication.h"
#include "core/resources/GameResourceConfig.h"
#include "desktop/MusicPlayer.h"

namespace Script {

namespace {
int ToMilliseconds(float seconds) { return engine::ToInt(seconds * 1000); }
// The cast comes before the division to keep the fraction: 1234 gives 1.234, where whole numbers
// would give 1.
float ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }
} // namespace

AndroidAudio::AndroidAudio() : _mobileMusic(SceneObject::Create("mobilemusic")->AddComponent<MobileMusic>()) {
    _mobileMusic->AudioLoadedCompleteEvent += {this, [this](const std::string& path) { AudioLoaded(path); }};
    _mobileMusic->AudioCompleteEvent += {this, [this] { AudioPlayEndEvent(); }};
}

void AndroidAudio::LoadAudio(const std::string& fileName, const std::string& folder) {
    const auto& resources = GameApplication::Current().GameApplicationConfig()->GameResourceConfigData;
    // An empty folder stands for the configured audio root. By the rules of std::filesystem, a
    // file name that is itself an absolute path replaces the folder.
    LoadAbsolutePath((folder.empty() ? resources->AudioRootPath : std::filesystem::path(folder)) / fileName);
}

void AndroidAudio::LoadAbsolutePath(const std::string& absolutePath) {
    _mobileMusic->Player().LoadMuisc(absolutePath);
}

bool AndroidAudio::PlayLoadedAudio(float start, float end, bool loop) {
    // An end of 0 stays 0 in milliseconds, so it keeps its meaning of the track's own end: 1.5 and
    // 0 become 1500 and 0.
    _mobileMusic->Player().PlayCurrentMusic(ToMilliseconds(start), ToMilliseconds(end), loop);
    return true;
}

float AndroidAudio::GetPlayedTime() const { return ToSeconds(_mobileMusic->Player().CurrentMusicPosition()); }
float AndroidAudio::GetLoadedAudioLength() const {
    return ToSeconds(_mobileMusic->Player().GetCurrentMusicLength());
}
void AndroidAudio::Stop() { _mobileMusic->Player().StopMusic(); }
void AndroidAudio::Pause() { _mobileMusic->Player().PauseMusic(); }
void AndroidAudio::Replay() { _mobileMusic->Player().Restart(); }
void AndroidAudio::SetVolume(float volume) { _mobileMusic->Player().SetVolume(volume, volume); }
float AndroidAudio::GetVolume() const {
    return static_cast<float>(_mobileMusic->Player().GetCurrentVolume());
}
bool AndroidAudio::IsPlaying() const { return _mobileMusic->Player().IsPlaying(); }
void AndroidAudio::SetLooping(bool loop) { _mobileMusic->Player().SetLooping(loop); }

Ptr<engine::AudioClip> AndroidAudio::GetLoadedClip() const { return _mobileMusic->Player().Track(); }

} // namespace Script
