#pragma once

#include "audio/AudioInfoBase.h"

namespace Script {

/// What a row of a music list says of its track.
struct MusicItemData : Counted {
    std::int64_t ResourceId = 0;
    /// Counts from 1.
    int Index = 0;
    /// Without the extension.
    std::string Name;
    /// In milliseconds; 0 while it is not known.
    std::int64_t Duration = 0;
    /// The stored record's name, or the place of a file on the device.
    std::string Path;
    std::string Key;
    /// Only for a track on the server.
    std::string MD5;
    AudioFileInfoType AudioType = AudioFileInfoType::Custom;
    bool favorite = false;
};
using IMusicItemData = MusicItemData;

struct RemoteMusicItemData : MusicItemData {
    std::int64_t accId = 0;
    std::string creator;
    /// On the download server.
    std::string resourceUrl_1;
};

/// `infoType` stands in where the record names no store.
Ptr<MusicItemData> ToMusicItemData(const AudioSavedInfo& info, AudioFileInfoType infoType);

} // namespace Script
