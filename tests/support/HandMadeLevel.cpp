/*
 * Turns the struct's fields into the JSON and picture files of a level's folder. Place gathers
 * object records, and WriteTo writes them out with the rest, changing nothing in the struct, so
 * one level can go to several folders. The default ground and music come from the game's
 * configuration, which must be loaded before WriteTo is called.
 */
#include "support/HandMadeLevel.h"

#include "content_editors/backgrounds/CustomBackgroundItem.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/LevelConfigData.h"

using engine::Files;
using engine::Json;

HandMadeLevel& HandMadeLevel::Place(int srcId, engine::Vec2 center, std::string_view fields) {
    Json record = Json::Parse(fields);
    // Set after the parse, so the arguments win over a source or position in the further members.
    record.Set("SrcId", srcId);
    record.Set("Position", Json::Members{{"x", center.x}, {"y", center.y}, {"z", 0}});
    // The record is stored as JSON text inside JSON, with the source repeated outside it. Put(250,
    // 3, 2) gives source 250 centred at 3.5, 2.5.
    objects.emplace_back(Json::Members{{"SrcId", srcId}, {"ObjectData", record.Dump()}});
    return *this;
}

void HandMadeLevel::WriteTo(const std::filesystem::path& folder) const {
    const auto defaults =
        Script::DataConfigManager::GetInstance()->GetConfigData<Script::LevelConfigData>("level_data");
    const Json music = Json::Members{{"Name", defaults->DefaultEditMusicName},
                                     {"Md5", musicMd5.empty() ? defaults->DefaultEditMusicMd5 : musicMd5},
                                     {"StartTime", musicStart}};
    const Json born = Json::Members{{"x", start.x}, {"y", start.y}};
    const auto write = [&](const char* file, Json::Members members) {
        Files::Replace(folder / file, Json(members).Dump());
    };
    // A folder path that ends in a slash has an empty file name, and so would give an empty id.
    write("info.qvi", {{"Id", folder.filename().string()},
                       {"Mode", mode},
                       {"Name", name},
                       {"Length", length},
                       {"AudioSavedInfoData", music}});
    // The length is written here and in info.qvi, and the two must agree.
    Json::Members stage{
        {"GroundSrcId", defaults->DefaultGroundSrcId},
        {"BackgroundSrcId", backdrop.empty() ? background : Script::CustomBackgroundItem::kSourceId},
        {"ObjectDataList", objects},
        {"MaxRightColumn", length},
        {"BornPoint", born}};
    // A backdrop needs its picture, this record and the custom source id together. The record
    // names the file without its folder.
    if (!backdrop.empty()) {
        constexpr std::string_view kName = "backdrop.png";
        Files::Replace(folder / "image" / "background" / kName, backdrop);
        stage.emplace_back(
            "BackgroundInfo",
            Json::Members{{"Scale", 1}, {"HSpeed", 1}, {"ImageName", Json::Array{std::string(kName)}}});
    }
    write("data.qvd", std::move(stage));
    write("player.qvp", {});
    // The start point is the same one that data.qvd holds.
    write("edit.qve", {{"EditBornPoint", born}});
    // A level that the game has saved has a cover of its own.
    Files::Replace(folder / "image" / "level_thumb_s",
                   engine::Picture({8, 6}, {90, 110, 150, 255}).EncodePng());
}
