/*
 * Makes, copies, renames, deletes and saves the player's own levels, with LocalLevelHandler doing
 * the work on the files. Making and copying first pass RefuseWhenFull and may finish after the
 * call has returned: a new level is written through AfterDeletion, a copy by a task whose
 * directory copy runs on a worker. Both take their id from FreeId and delete that level again when
 * a step fails. Events report the outcome.
 */
#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/utils/IDGenerator.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/text/Unicode.h"
#include "levels/LevelManager.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/BackgroundUIConfigData.h"
#include "shell/config/tables/LevelConfigData.h"
#include "shell/config/tables/StageConfigData.h"
#include "shell/game/GameVersion.h"
#include "shell/storage/UserCustomImageManagerData.h"
#include "shell/ui/PromptRotation.h"

#include <future>

namespace Script {

namespace {

std::string FreeId(const LocalLevelHandler& handler) {
    std::string id;
    do id = std::to_string(IDGenerator::GetId());
    while (handler.IsLevelDirectoryExist(id));
    return id;
}

/// Adds one to a count for as long as it lives, also when its task ends early.
class CountedWhileAlive {
public:
    explicit CountedWhileAlive(int& count) : _count(count) { ++_count; }
    // A copy would take one off the count without ever having added one.
    CountedWhileAlive(const CountedWhileAlive&) = delete;
    CountedWhileAlive& operator=(const CountedWhileAlive&) = delete;
    ~CountedWhileAlive() { --_count; }

private:
    int& _count;
};

} // namespace

bool LevelManager::RefuseWhenFull() const {
    // Copies under way count as levels: with a limit of 10, nine levels and one running copy
    // already refuse the next request.
    if (GetAllLevelInfo().Count() + _copiesUnderWay < kOwnLevelMax) return false;
    Refuse("own_levels_full");
    return true;
}

bool LevelManager::CreateLevel(const std::string& name, Ptr<AudioSavedInfo> music, LevelMode mode) {
    // An empty name fails without a message, before the limit is looked at. True means only that
    // the request was taken: DoCreateLevel can still refuse.
    if (name.empty() || RefuseWhenFull()) return false;
    PromptRotation::Show();
    AfterDeletion({this, [=, this] { DoCreateLevel(name, mode, music); }});
    return true;
}

void LevelManager::DoCreateLevel(const std::string& name, LevelMode mode, const Ptr<AudioSavedInfo>& music) {
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    const std::string id = FreeId(handler);
    if (!InitNewLevelData(id, name, mode, music)) {
        // The saves stop at the first that fails, so whatever was written under the id before it
        // must go.
        handler.DeleteLevel(id);
        handler.Clear();
        return Refuse("level_create_failed");
    }
    EditLevel(id);
    LevelCreatedEvent(music ? LevelCreateType::ByMusic : LevelCreateType::Empty);
}

bool LevelManager::InitNewLevelData(const std::string& id, const std::string& name, LevelMode mode,
                                    const Ptr<AudioSavedInfo>& music) const {
    const DataConfigManager& config = *DataConfigManager::GetInstance();
    const auto info = Make<LevelInfo>();
    info->Id = id;
    info->Mode = mode;
    info->Name = name;
    info->CreateTime = TimeUtil::GetTimeStamp();
    info->Version = GameVersion::LocalVersion().ToString();
    if (music) {
        // The level trims its music, which must not show in the store or in another level.
        info->AudioSavedInfoData = engine::FromJson<Ptr<AudioSavedInfo>>(engine::ToJson(music));
    } else {
        // Relies on a new LevelInfo bringing its own AudioSavedInfoData.
        info->AudioSavedInfoData->Md5 = _levelConfigData->DefaultEditMusicMd5;
        info->AudioSavedInfoData->Name = _levelConfigData->DefaultEditMusicName;
    }

    const auto stage = Make<LevelStageData>();
    stage->BackgroundSrcId = config.GetBackgroundUIData()->GetRandom();
    stage->BornPoint = {0, _stageConfigData->GroundLineRow};
    stage->GroundSrcId = _levelConfigData->DefaultGroundSrcId;
    stage->SkyBoxSrcId = "";

    const auto edit = Make<LevelEditData>();
    edit->EditBornPoint = stage->BornPoint;

    const PhysicsPlayerSettings& settings = *config.GetDefaultPlayerData(mode);
    const auto player = Make<LevelPlayerData>();
    player->Gravity = settings.gravity.y;
    player->JumpHeight = settings.jumpHeight;
    // Stored as an index, not a speed: SpeedOf looks it up in a speedList whenever the speed is
    // asked for.
    player->SpeedLevel = settings.DefaultSpeedLevel;
    player->SpeedUpRate = settings.speedUpRate;

    LocalLevelHandler& handler = *GetLocalLevelHandler();
    return handler.CreateLevel(info, true) && handler.SaveLevelStageData(id, stage) &&
           handler.SaveLevelEditData(id, edit) && handler.SaveLevelPlayerData(id, player);
}

void LevelManager::CopyLocalLevel(const std::string& id, const std::string& newName) {
    const LocalLevelHandler& handler = *GetLocalLevelHandler();
    // Listeners get an answer here too, and an empty new id stands for failure.
    if (!handler.IsLevelDirectoryExist(id) || RefuseWhenFull()) return LevelCopyComplete(id, "");
    _gameApplication->GetTaskExecutor()->StartTask(CheckCopyComplete(id, FreeId(handler), newName));
}

// The strings are taken by value because the task lives on after CopyLocalLevel has returned, when
// references could be gone.
Task LevelManager::CheckCopyComplete(std::string id, std::string newId, std::string newName) {
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    {
        // Counted until it is a level or nothing, so that a copy asked for meanwhile sees this one.
        const CountedWhileAlive underWay(_copiesUnderWay);
        // The paths are worked out here, so the worker does not touch the handler. Being declared
        // after underWay, the future is destroyed first: if the task ends early, its destructor
        // waits for the worker before the count drops.
        std::future<bool> copy = std::async(std::launch::async, [from = handler.GetLevelDirectoryPath(id),
                                                                 to = handler.GetLevelDirectoryPath(newId)] {
            return SystemUtil::CopyDirectory(from, to);
        });
        // Each round yields a step and then waits a millisecond at most, so a long copy does not
        // hold up the game.
        do co_await engine::NextStep();
        while (copy.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready);

        // The exchange leaves newId empty, which reports the failure below: for "57", DeleteLevel
        // gets "57" and LevelCopyComplete gets an empty id.
        if (!copy.get() || !AdoptCopy(id, newId, newName))
            handler.DeleteLevel(std::exchange(newId, ""));
        else
            UserCustomImageManagerData::Read()->CopyLevel(id, newId);
    }
    // Sent after the block, when the count has dropped, so a listener that asks for another copy
    // does not find this one still under way.
    LevelCopyComplete(id, newId);
}

bool LevelManager::AdoptCopy(const std::string& id, const std::string& newId,
                             const std::string& newName) const {
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    // The trip through JSON gives a separate record, so the changes below leave the source level's
    // info alone.
    const auto info = engine::FromJson<Ptr<LevelInfo>>(engine::ToJson(handler.GetLevelInfo(id)));
    const Ptr<LevelEditData> edit = handler.GetLevelEditData(newId);
    if (!info || !edit) return false;

    info->Id = newId;
    info->CreateTime = edit->LastEditTime = TimeUtil::GetTimeStamp();
    // A new name of blanks alone trims to nothing, and the copy then keeps the source's name.
    if (const std::string name = engine::unicode::Trim(newName); !name.empty()) info->Name = name;
    info->RemoteId = "";
    edit->CanBeUpload = false;
    // Another level may have been opened meanwhile, whose loaded records must stay its own.
    return handler.SaveLevelInfo(info) && handler.SaveLevelFile(LevelFileName::kEdit, newId, edit);
}

void LevelManager::RenameLevel(const std::string& id, const std::string& newName, LevelMode levelMode) {
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    // LevelMode::None leaves the mode as it is.
    if (const Ptr<LevelInfo> info = handler.GetLevelInfo(id); info && levelMode != LevelMode::None)
        info->Mode = levelMode;
    handler.Rename(id, newName);
    LevelRenameEvent();
}

void LevelManager::DeleteLocalLevel(const std::string& id) {
    // The id may be that of the record which goes.
    const std::string deleted = id;
    GetLocalLevelHandler()->DeleteLevel(deleted);
    UserCustomImageManagerData::Read()->DeleteLevel(deleted);
    LevelDeleteEvent(deleted);
}

void LevelManager::DeleteRemoteLevel(const std::string& id) const {
    GetLevelHandlerByType(LevelType::Remote)->DeleteLevel(id);
}

void LevelManager::SaveInfo(Ptr<LevelInfo> info) const {
    if (!info) return;
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    // The length comes from the stored stage and replaces what the caller had set; without a stage
    // the caller's value stays.
    if (const Ptr<LevelStageData> stored = handler.GetLevelStageData(info->Id))
        info->Length = stored->MaxRightColumn;
    handler.SaveLevelInfo(std::move(info));
}

bool LevelManager::IsLevelMusicExisted(const std::string& id) const {
    const Ptr<AudioSavedInfo> music = GetLocalLevelHandler()->GetLevelInfo(id)->AudioSavedInfoData;
    // A level without music, or with internal music, needs no file of its own; other types must be
    // found by the AudioManager.
    return !music || music->AudioFileType == AudioFileInfoType::Internal ||
           AudioManager::GetInstance()->HasAudioFile(music->GetMd5FullName());
}

} // namespace Script
