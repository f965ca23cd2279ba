/*
 * Binds text names to the members of the level records and removes a custom block's entry together
 * with its media file. The names are string literals, so renaming a member in C++ leaves its text
 * name as it was. Removal works on the three custom block tables in memory and on the open level's
 * folder, and writes no table back.
 */
#include "levels/files/LevelRecords.h"

#include "levels/files/LevelSourceHandler.h"

namespace Script {

void ObjectSaveData::Describe(engine::Type<ObjectSaveData>& type) {
    type.Field("SrcId", &ObjectSaveData::SrcId).Field("ObjectData", &ObjectSaveData::ObjectData);
}

void LevelStageData::Describe(engine::Type<LevelStageData>& type) {
    using T = LevelStageData;
    type.Field("GroundSrcId", &T::GroundSrcId)
        .Field("BackgroundSrcId", &T::BackgroundSrcId)
        .Field("BackgroundInfo", &T::BackgroundInfo)
        .Field("SkyBoxSrcId", &T::SkyBoxSrcId)
        .Field("ObjectDataList", &T::ObjectDataList)
        .Field("AudioProcesserList", &T::AudioProcesserList)
        .Field("AudioWaveForm", &T::AudioWaveForm)
        .Field("AudioTapOffset", &T::AudioTapOffset)
        .Field("MaxRightColumn", &T::MaxRightColumn)
        .Field("BornPoint", &T::BornPoint);
}

void LevelPlayerData::Describe(engine::Type<LevelPlayerData>& type) {
    using T = LevelPlayerData;
    type.Field("SpeedLevel", &T::SpeedLevel)
        .Field("Gravity", &T::Gravity)
        .Field("SpeedUpRate", &T::SpeedUpRate)
        .Field("JumpHeight", &T::JumpHeight);
}

void LevelEditData::Describe(engine::Type<LevelEditData>& type) {
    using T = LevelEditData;
    type.Field("LastEditTime", &T::LastEditTime)
        .Field("TrackList", &T::TrackList)
        .Field("EditBornPoint", &T::EditBornPoint)
        .Field("CanBeUpload", &T::CanBeUpload);
}

void CustomBlockSaveItem::Describe(engine::Type<CustomBlockSaveItem>& type) {
    type.Field("SrcId", &CustomBlockSaveItem::SrcId).Field("FileName", &CustomBlockSaveItem::FileName);
}

void LevelCustomBlock::Describe(engine::Type<LevelCustomBlock>& type) {
    using T = LevelCustomBlock;
    type.Field("VoiceBlock", &T::VoiceBlock)
        .Field("PhotoBlock", &T::PhotoBlock)
        .Field("AlbumBlock", &T::AlbumBlock);
}

// The tables are searched in the order voice, photo, album, and the search ends at the first
// match. An id held by both `VoiceBlock` and `PhotoBlock` therefore loses only its recording in
// one call. An unknown id changes nothing.
void LevelCustomBlock::RemoteItemBySrcId(int srcId) {
    for (Map<int, CustomBlockSaveItem>* blocks : {&VoiceBlock, &PhotoBlock, &AlbumBlock}) {
        const CustomBlockSaveItem* item = blocks->Find(srcId);
        if (!item) continue;
        const LevelSourceHandler files;
        // The file goes first because `item` points at the entry in the table: after `Remove` its
        // `FileName` could no longer be read.
        blocks == &VoiceBlock ? files.DeleteAudio(item->FileName) : files.DeleteImage(item->FileName);
        blocks->Remove(srcId);
        return;
    }
}

} // namespace Script
