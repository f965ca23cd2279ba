/*
 * Describes the stage, camera, level and death tables to the engine's type system, and answers two
 * lookups that need more than reading a member. The play zoom is picked from a list by level mode,
 * with the mode forced into the list's range. The death rows are indexed by death reason on
 * request, so that table holds no index that could fall out of step with its list.
 */
#include "shell/config/tables/DeathTackConfigData.h"
#include "shell/config/tables/GameCameraData.h"
#include "shell/config/tables/LevelConfigData.h"
#include "shell/config/tables/StageConfigData.h"

namespace Script {

// Covers each data member of the class. A new setting needs a line here too, or it stays outside
// the description.
void StageConfigData::Describe(engine::Type<StageConfigData>& type) {
    type.Field("MaxColumn", &StageConfigData::MaxColumn)
        .Field("Row", &StageConfigData::Row)
        .Field("DefaultColumnCount", &StageConfigData::DefaultColumnCount)
        .Field("DefaultGroundNumber", &StageConfigData::DefaultGroundNumber)
        .Field("ViewArea", &StageConfigData::ViewArea)
        .Field("RefGridColor", &StageConfigData::RefGridColor)
        .Field("GridSize", &StageConfigData::GridSize)
        .Field("GroundLineRow", &StageConfigData::GroundLineRow)
        .Field("GroundLineColor", &StageConfigData::GroundLineColor)
        .Field("MusicProgressBarColor", &StageConfigData::MusicProgressBarColor)
        .Field("ObjectSelectionColor", &StageConfigData::ObjectSelectionColor)
        .Field("MusicProgressBarWidth", &StageConfigData::MusicProgressBarWidth)
        .Field("ExtendCount", &StageConfigData::ExtendCount)
        .Field("StageLeftPad", &StageConfigData::StageLeftPad)
        .Field("StageBottomPad", &StageConfigData::StageBottomPad)
        .Field("DefaultPlayerConfigs", &StageConfigData::DefaultPlayerConfigs)
        .Field("TriggerCameraMoveOffset", &StageConfigData::TriggerCameraMoveOffset)
        .Field("LayerDatas", &StageConfigData::LayerDatas);
}

void GameCameraData::Describe(engine::Type<GameCameraData>& type) {
    type.Field("ZoomSizeList", &GameCameraData::ZoomSizeList)
        .Field("CurrentLevel", &GameCameraData::CurrentLevel)
        .Field("ClippingPlaneNear", &GameCameraData::ClippingPlaneNear)
        .Field("ClippingPlaneFar", &GameCameraData::ClippingPlaneFar)
        .Field("PlayZoomLevel", &GameCameraData::PlayZoomLevel)
        .Field("LeftViewLineOffset", &GameCameraData::LeftViewLineOffset)
        .Field("ScreenViewLinePercent", &GameCameraData::ScreenViewLinePercent)
        .Field("KillWallOffset", &GameCameraData::KillWallOffset)
        .Field("LeftLineColor", &GameCameraData::LeftLineColor)
        .Field("InnerHLineColor", &GameCameraData::InnerHLineColor)
        .Field("OutterHLineColor", &GameCameraData::OutterHLineColor)
        .Field("K", &GameCameraData::K)
        .Field("KDown", &GameCameraData::KDown);
}

// PlayZoomLevel is read by the numeric value of the mode, so its entries must follow the order of
// LevelMode, and it needs at least one entry.
int GameCameraData::GetPlayZoomLevel(LevelMode mode) const {
    // Clamping lets a short list serve further modes with its last entry. With three entries, mode
    // 1 reads entry 1, while a mode numbered 5 is cut to 2 and reads the last.
    return PlayZoomLevel[engine::Clamp(static_cast<int>(mode), 0, PlayZoomLevel.Count() - 1)];
}

void LevelConfigData::Describe(engine::Type<LevelConfigData>& type) {
    type.Field("PlayBornPoint", &LevelConfigData::PlayBornPoint)
        .Field("DefaultBackgroundSrcId", &LevelConfigData::DefaultBackgroundSrcId)
        .Field("DefaultStartPointSrcId", &LevelConfigData::DefaultStartPointSrcId)
        .Field("DefaultKillWallSrcId", &LevelConfigData::DefaultKillWallSrcId)
        .Field("DefaultGroundSrcId", &LevelConfigData::DefaultGroundSrcId)
        .Field("DefaultEditMusicName", &LevelConfigData::DefaultEditMusicName)
        .Field("DefaultEditMusicMd5", &LevelConfigData::DefaultEditMusicMd5)
        .Field("SpecialRewardId", &LevelConfigData::SpecialRewardId)
        .Field("DefaultStartWallSrcId", &LevelConfigData::DefaultStartWallSrcId);
}

void DeathTackDataItem::Describe(engine::Type<DeathTackDataItem>& type) {
    type.Field("deathReason", &DeathTackDataItem::deathReason)
        .Field("xOffset", &DeathTackDataItem::xOffset)
        .Field("yOffsetMax", &DeathTackDataItem::yOffsetMax)
        .Field("yOffsetMin", &DeathTackDataItem::yOffsetMin)
        .Field("duration", &DeathTackDataItem::duration)
        .Field("delay", &DeathTackDataItem::delay);
}

// Just the list is registered, since the index by reason is built when asked for.
void DeathTackConfigData::Describe(engine::Type<DeathTackConfigData>& type) {
    type.Field("DeathTackDatas", &DeathTackConfigData::DeathTackDatas);
}

// Builds a new index on each call and returns it by value. Later changes to DeathTackDatas do not
// add rows to an index already handed out, and a caller with many lookups does well to keep the
// result.
RowIndex<Death, DeathTackDataItem> DeathTackConfigData::GetDeathTackItemDatas() const {
    RowIndex<Death, DeathTackDataItem> index;
    // If two rows name the same reason, the earlier one is used and the later one is ignored.
    IndexRows(index, DeathTackDatas, &DeathTackDataItem::deathReason, OnDuplicate::KeepFirst);
    return index;
}

} // namespace Script
