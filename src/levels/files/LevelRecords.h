#pragma once

#include "levels/files/LevelInfo.h"
#include "levels/stage/BackgroundInfo.h"

namespace Script {

/// The files of a level's folder.
struct LevelFileName {
    static constexpr const char* kInfo = "info.qvi";
    static constexpr const char* kStage = "data.qvd";
    static constexpr const char* kPlayer = "player.qvp";
    static constexpr const char* kEdit = "edit.qve";
    static constexpr const char* kCustomBlocks = "custom_block.qvc";
    /// These two lie in its folder "image".
    static constexpr const char* kLargeThumb = "level_thumb_l";
    static constexpr const char* kSmallThumb = "level_thumb_s";
};

/// One placed object: its kind, and its own record as JSON text.
struct ObjectSaveData {
    int SrcId = 0;
    NullableString ObjectData;

    static void Describe(engine::Type<ObjectSaveData>& type);
};

/// The body of a level.
class LevelStageData : public Counted {
public:
    int GroundSrcId = 0;
    int BackgroundSrcId = 0;
    /// Only for a custom background.
    Ptr<Script::BackgroundInfo> BackgroundInfo;
    NullableString SkyBoxSrcId;
    List<ObjectSaveData> ObjectDataList;
    /// The beats that the author tapped, in seconds. The tap recorder edits this very list.
    Ptr<engine::Shared<List<float>>> AudioProcesserList;
    /// The music's loudness at each sixtieth of a second.
    std::optional<List<float>> AudioWaveForm;
    std::int64_t AudioTapOffset = 0;
    /// The level ends one column after this.
    int MaxRightColumn = 10;
    Vec2 BornPoint{};

    static void Describe(engine::Type<LevelStageData>& type);
};

/// How a level tunes the runner.
class LevelPlayerData : public Counted {
public:
    int SpeedLevel = 2;
    float Gravity = -70;
    float SpeedUpRate = 1.1f;
    float JumpHeight = 2.5f;

    static void Describe(engine::Type<LevelPlayerData>& type);
};

/// What the editor remembers of a level.
class LevelEditData : public Counted {
public:
    /// In milliseconds since 1970.
    std::int64_t LastEditTime = 0;
    std::optional<List<Vec3>> TrackList;
    Vec2 EditBornPoint{};
    /// Its author has passed it since it was last saved.
    bool CanBeUpload = false;

    static void Describe(engine::Type<LevelEditData>& type);
};

struct CustomBlockSaveItem {
    int SrcId = 0;
    /// Within the level's folder "audio" or "image".
    NullableString FileName;

    static void Describe(engine::Type<CustomBlockSaveItem>& type);
};

/// The recordings and pictures of a level's custom blocks, by source id.
class LevelCustomBlock : public Counted {
public:
    Map<int, CustomBlockSaveItem> VoiceBlock;
    Map<int, CustomBlockSaveItem> PhotoBlock;
    Map<int, CustomBlockSaveItem> AlbumBlock;

    static void Describe(engine::Type<LevelCustomBlock>& type);

    /// Removes the entry, and its file from the open level. The caller saves the table.
    void RemoteItemBySrcId(int srcId);
};

} // namespace Script
