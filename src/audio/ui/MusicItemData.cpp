/*
 * Converts a stored audio record into the data that a list row shows, without keeping a link to
 * the record, so later changes to one do not reach the other.
 */
#include "audio/ui/MusicItemData.h"

namespace Script {

Ptr<MusicItemData> ToMusicItemData(const AudioSavedInfo& info, AudioFileInfoType infoType) {
    Ptr<MusicItemData> data = Make<MusicItemData>();
    // A remote record needs the larger type, which must be chosen before the common fields are
    // filled in.
    if (info.AudioFileType == AudioFileInfoType::Remote) {
        const auto remote = Make<RemoteMusicItemData>();
        remote->MD5 = info.Md5;
        remote->accId = info.accId;
        remote->creator = info.creator;
        remote->resourceUrl_1 = info.resourceUrl_1;
        data = remote;
    }
    data->Name = info.GetNameWithoutExtension();
    data->Path = info.Name;
    data->ResourceId = info.AudioResourceId;
    data->Duration = info.Length;
    data->Key = info.GetKey();
    // The record's own store wins; infoType counts only where that is None.
    data->AudioType = info.AudioFileType == AudioFileInfoType::None ? infoType : info.AudioFileType;
    data->favorite = info.favorite == 1;
    return data;
}

} // namespace Script
