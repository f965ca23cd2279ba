/*
 * Wraps one music stream and remembers the path, range and looping of the current track. LoadMuisc
 * starts a load, and the stream's loaded event leads to OnLoaded, which starts any play that was
 * waiting and then reports. The level methods all work on the bytes that getSamples makes from the
 * latest output.
 */
#include "desktop/MusicPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Base64.h"
#include "engine/base/Math.h"
#include "engine/files/Digest.h"
#include "engine/files/Files.h"

namespace desktop {

namespace {
constexpr int kSilence = 128;
}

MusicPlayer::MusicPlayer() {
    // Without a hold on this player, which owns the stream.
    _stream->loaded += [this](bool success) { OnLoaded(success); };
    _stream->ended += [this] { PlayComplete(_path); };
}

MusicPlayer::~MusicPlayer() {
    // The handlers hold a bare pointer to this player, so they must go before it does, in case the
    // stream lives on.
    _stream->loaded.Clear();
    _stream->ended.Clear();
}

void MusicPlayer::LoadMuisc(const std::string& path) {
    _path = path;
    // A plain load cancels a play still waiting for an earlier one.
    _playOnLoad = false;
    _stream->Load(path);
}

void MusicPlayer::OnLoaded(bool success) {
    // The flag is cleared as it is read, so one request starts one play. The range is the last one
    // stored, even if it changed during the load.
    if (std::exchange(_playOnLoad, false)) PlayCurrentMusic(_start, _end, _loop);
    // Listeners get a copy, because one that loads another track changes _path while the text is
    // still in use.
    LoadedComplete(success ? std::string(_path) : std::string());
}

void MusicPlayer::PlayMusicByPath(const std::string& path, int start, int end, bool loop) {
    LoadMuisc(path);
    PlayCurrentMusic(start, end, loop);
    // Set last, since LoadMuisc clears it.
    _playOnLoad = true;
}

void MusicPlayer::PlayCurrentMusic(int start, int end, bool loop) {
    _start = start;
    _end = end;
    _loop = loop;
    _stream->Play(start, end, loop);
}

void MusicPlayer::StopMusic() {
    _playOnLoad = false;
    _stream->Stop();
}

void MusicPlayer::SetEndTime(int end) {
    _end = end;
    // Plays again from the current position to apply the new end. When nothing plays, the end is
    // only stored, for a play that waits on a load.
    if (IsPlaying()) _stream->Play(CurrentMusicPosition(), _end, _loop);
}

void MusicPlayer::SetLooping(bool loop) {
    _loop = loop;
    _stream->SetLooping(loop);
}

int MusicPlayer::GetSampleRate() const { return _stream->Clip() ? _stream->Clip()->Frequency() : 0; }

int MusicPlayer::GetCurrentVolume() const { return engine::RoundToInt(_stream->Volume() * kMaxVolume); }

engine::Bytes MusicPlayer::getSamples() const {
    std::array<float, 1024> output{};
    _stream->RecentOutput(output);
    engine::Bytes samples;
    // Maps -1 to 1, 0 to 128 and 1 to 255. Clamping keeps louder output from wrapping round in the
    // byte.
    for (const float sample : output)
        samples.push_back(
            static_cast<std::uint8_t>(kSilence + engine::RoundToInt(engine::Clamp(sample, -1, 1) * 127)));
    return samples;
}

int MusicPlayer::GetPeak() const {
    int peak = 0;
    for (const int sample : getSamples()) peak = std::max(peak, std::abs(sample - kSilence));
    return peak;
}

int MusicPlayer::GetRms() const {
    const engine::Bytes samples = getSamples();
    double squares = 0;
    for (const int sample : samples) squares += (sample - kSilence) * (sample - kSilence);
    // The sample count is always 1024, so this never divides by zero. Bytes that are all 108 or
    // 148 lie 20 from silence and give 20.
    return engine::RoundToInt(std::sqrt(squares / static_cast<double>(samples.size())));
}

std::string MusicPlayer::GetMusicStream(const std::string& path) {
    const auto bytes = engine::Files::Read(path);
    return bytes ? engine::Base64::Encode(*bytes) : "";
}

std::string MusicPlayer::GetFileMD5(const std::string& path) {
    const auto bytes = engine::Files::Read(path);
    return bytes ? engine::Digest::Md5(*bytes) : "";
}

} // namespace desktop
