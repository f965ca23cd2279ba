#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/List.h"

#include <filesystem>

namespace engine {

/// A sound. A short one is held as samples, a long one is decoded while it plays, so making one is quick.
/// Clips may be made and read on any thread.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kAssetKind = "sound";

    /// MP3, Ogg or WAV, told apart by content. Both throw for anything else, or a damaged file.
    static Ptr<AudioClip> Decode(Bytes file);
    /// The same, but decoded while it plays however short it is, so that making one holds no more than the
    /// file and reads only its first samples.
    static Ptr<AudioClip> Stream(Bytes file);
    static Ptr<AudioClip> Load(const std::filesystem::path& file);
    static Ptr<AudioClip> FromSamples(std::vector<float> interleaved, int channels, int frequency);

    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    /// Samples per channel.
    std::int64_t FrameCount() const { return _frameCount; }
    /// In seconds.
    float Length() const { return static_cast<float>(Duration()); }
    double Duration() const { return static_cast<double>(_frameCount) / _frequency; }
    /// The file ends before its header says that it does. What there is of it can be played.
    bool IsCutShort() const { return _isCutShort; }
    /// From the file's tags; often empty.
    const std::string& Artist() const { return _artist; }

    /// Fills the buffer with interleaved samples from that frame on, and with silence past the end.
    void Read(std::span<float> samples, std::int64_t firstFrame = 0) const;
    /// All `FrameCount() * Channels()` of them.
    std::vector<float> Samples() const;

private:
    static Ptr<AudioClip> Open(Bytes file, double longestHeldAsSamples);

    friend class ClipReader;
    friend class Microphone;

    int _channels = 1;
    int _frequency = 1;
    std::int64_t _frameCount = 0;
    bool _isCutShort = false;
    std::string _artist;
    /// One of these two holds the sound.
    std::vector<float> _samples;
    Bytes _file;
};

} // namespace engine
