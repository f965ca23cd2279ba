#pragma once

#include "engine/audio/MusicStream.h"

namespace desktop {

/// The activity's player of one track at a time. Times are milliseconds, and an end of 0 is the track's own.
class MusicPlayer : public engine::Counted {
public:
    MusicPlayer();
    ~MusicPlayer() override;

    /// With the track's path, or with an empty text if it could not be read. A load that a later one
    /// overtakes is not reported.
    engine::Event<const std::string&> LoadedComplete;
    engine::Event<const std::string&> PlayComplete;

    /// Empty until a load has succeeded.
    const engine::Ptr<engine::AudioClip>& Track() const { return _stream->Clip(); }
    void LoadMuisc(const std::string& path);
    /// Loads the track, and plays it as soon as that is done.
    void PlayMusicByPath(const std::string& path, int start = 0, int end = 0, bool loop = false);
    void PlayCurrentMusic(int start, int end, bool loop = false);
    void PauseMusic() { _stream->Pause(); }
    /// Goes on after a pause.
    void Restart() { _stream->Resume(); }
    void StopMusic();
    void SetEndTime(int end);
    void SetLooping(bool loop);
    /// The mixer has no balance, so it takes the mean of the two sides.
    void SetVolume(float left, float right) { _stream->SetVolume((left + right) / 2); }

    bool IsPlaying() const { return _stream->IsPlaying(); }
    int CurrentMusicPosition() const { return _stream->PositionMs(); }
    int GetCurrentMusicLength() const { return _stream->LengthMs(); }
    int GetSampleRate() const;
    int GetMaxVolume() const { return kMaxVolume; }
    int GetCurrentVolume() const;

    /// The latest output as unsigned bytes, in which 128 is silence; and its peak and loudness, from 0 to
    /// 127.
    engine::Bytes getSamples() const;
    int GetPeak() const;
    int GetRms() const;

    /// A file's bytes in Base64, and their sum. Both are empty for a file that cannot be read.
    static std::string GetMusicStream(const std::string& path);
    static std::string GetFileMD5(const std::string& path);

private:
    static constexpr int kMaxVolume = 100;

    void OnLoaded(bool success);

    engine::Ptr<engine::MusicStream> _stream = engine::Make<engine::MusicStream>();
    std::string _path;
    int _start = 0, _end = 0;
    bool _loop = false;
    bool _playOnLoad = false;
};

} // namespace desktop
