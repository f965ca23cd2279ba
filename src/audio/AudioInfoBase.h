#pragma once

#include "core/Prelude.h"

namespace Script {

/// Which store holds a track.
enum class AudioFileInfoType { None = 0, Internal = 1, Custom = 2, Remote = 4, All = 7 };

/// What every music record says of its track.
class AudioInfoBase : public Counted {
public:
    /// The server's id for a downloaded track; a negative sum of the key for any other.
    std::int64_t AudioResourceId = 0;
    /// The file's name as the player knows it.
    std::string Name = "Default.mp3";
    /// In milliseconds.
    int Length = 0;
    std::int64_t Size = 0;
    /// Of the file's bytes.
    std::string Md5 = "ee86de50abfc0e4a69561c9d3555b15a";

    static void Describe(engine::Type<AudioInfoBase>& type);
    /// ".mp3", ".ogg" or ".wav", in lower case.
    static bool IsMusicFormat(std::string_view extension);
    /// A built-in track's title in the player's language, or the title as it is. The stored names stay.
    static std::string BuiltInTitle(const std::string& title);

    /// Empty unless it is that of a music format.
    virtual std::string GetExtension() const;
    virtual std::string GetNameWithoutExtension() const;
    /// The file's name in a store.
    virtual std::string GetMd5FullName() const { return Md5 + GetExtension(); }
    virtual std::string GetKey() const { return Name + "_" + Md5; }
    std::string GetTimeFormatString() const;
};

/// A stored track, or the music of a level.
class AudioSavedInfo : public AudioInfoBase {
public:
    /// These four are for online tracks, and are written only when they are set.
    std::int64_t accId = 0;
    NullableString resourceUrl_1;
    NullableString creator;
    int favorite = 0;
    /// The range that a level plays, in seconds. An end of 0 stands for the whole track.
    float StartTime = 0;
    float EndTime = 0;
    AudioFileInfoType AudioFileType = AudioFileInfoType::Internal;

    static void Describe(engine::Type<AudioSavedInfo>& type);

    float GetMusicTime() const { return std::max(0.0f, EndTime - StartTime); }
    /// The name without its extension, and in the player's language for a built-in track.
    std::string GetTitle() const {
        return AudioFileType == AudioFileInfoType::Internal ? BuiltInTitle(GetNameWithoutExtension())
                                                            : GetNameWithoutExtension();
    }
    void SetAudioFileType(AudioFileInfoType type) { AudioFileType = type; }
};

/// A music file found on the device.
class AudioDetailInfo : public AudioInfoBase {
public:
    std::string Singer;
    std::string Path;

    static void Describe(engine::Type<AudioDetailInfo>& type);
};

} // namespace Script
