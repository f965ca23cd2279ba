#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "editor/state/EditAction.h"
#include "engine/base/Run.h"
#include "engine/files/Files.h"
#include "levels/LevelManager.h"
#include "levels/RewardModule.h"
#include "levels/files/LevelPackage.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/play/LevelEditPlayTrick.h"
#include "levels/stage/StageGizmos.h"
#include "levels/stage/StageModule.h"
#include "objects/model/ObjectManager.h"
#include "screens/revive/ReviveModule.h"
#include "shell/config/tables/StageConfigData.h"
#include "shell/game/GameVersion.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/UserCustomImageData.h"
#include "shell/storage/UserCustomImageManagerData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"

#include <thread>

namespace Script {

namespace {
/// The right-most column of a level without objects.
constexpr int kEmptyLength = 5;

/// The threads of the checks below, each until it has let go of its check. The end of the run tells those
/// that are left to stop, and waits for them, which is for a record at most.
struct CheckThreads {
    struct Running {
        std::jthread thread;
        std::weak_ptr<const HeldRecordsCheck> check;
    };
    List<Running> running;

    void Add(std::jthread thread, const std::shared_ptr<const HeldRecordsCheck>& check) {
        std::erase_if(running, [](const Running& ended) { return ended.check.expired(); });
        running.push_back({std::move(thread), check});
    }
};

/// The editor's alert for what the reader's check of a stored level found: a bound that the level goes past,
/// a record that the editor could not read and left out, a place off the stage, which keeps the level from
/// being played, or objects on one cell.
std::string AlertOf(const LevelRefusal& refusal) {
    if (refusal.term == "level_refused_damaged") return "edit_level_damaged";
    if (refusal.term == "level_refused_placement") return "edit_level_off_stage";
    if (refusal.term == "level_refused_overlap") return "edit_level_overlap";
    return "edit_level_over_bounds";
}

} // namespace

/// The reader's check of the stage's records that the editor read, on a thread of its own. It shares the
/// stage with the editor, and so reads no file again and copies no record: whatever lets go of the stage
/// first, its records stay until the check has let go of them too. Nothing changes them but a save, which
/// tells the check to stop and hands it the records that it replaces; the rest of the stage is the editor's.
class HeldRecordsCheck {
public:
    static std::shared_ptr<HeldRecordsCheck> Start(Ptr<LevelStageData> stage, int lastColumn, Vec2 start,
                                                   const LevelPlayerData& player) {
        const std::shared_ptr<HeldRecordsCheck> check(new HeldRecordsCheck(stage));
        std::jthread thread([held = check, objects = std::span<const ObjectSaveData>(stage->ObjectDataList),
                             lastColumn, start, runner = engine::ToJsonText(player),
                             limits = LevelLimits::OfTheGame()](std::stop_token stop) mutable {
            engine::Guarded("Checking the level", [&] {
                held->_verdict =
                    CheckLevel({.objects = objects, .maxRightColumn = lastColumn, .bornPoint = start},
                               *engine::FromJsonText<Ptr<LevelPlayerData>>(runner), limits, stop);
            });
            held->_isDone.store(true, std::memory_order_release);
            // Here, where the records may be let go of for the last time, rather than in a frame.
            held.reset();
        });
        check->_stop = thread.get_stop_source();
        engine::RunState<CheckThreads>().Add(std::move(thread), check);
        return check;
    }

    bool IsDone() const { return _isDone.load(std::memory_order_acquire); }
    /// Once it is done: not ended if it was stopped, or failed.
    const LevelCheck& Verdict() const { return _verdict; }
    void Stop(List<ObjectSaveData> replaced) {
        _stop.request_stop();
        _replaced = std::move(replaced);
    }

private:
    explicit HeldRecordsCheck(Ptr<LevelStageData> stage) : _stage(std::move(stage)) {}

    // The thread writes only `_verdict` and `_isDone`, and reads nothing else of these but the stage's
    // records, through a view of them taken before it started.
    const Ptr<LevelStageData> _stage;
    List<ObjectSaveData> _replaced;
    std::stop_source _stop;
    LevelCheck _verdict;
    std::atomic<bool> _isDone = false;
};

void LevelManager::EditLevel(const std::string& id) {
    if (id.empty()) return;
    PromptRotation::Show();
    AfterDeletion({this, [=, this] { DoEditLevel(id); }});
}

void LevelManager::DoEditLevel(const std::string& id) {
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    Ptr<LevelStageData> stage =
        handler.IsFileIntact<LevelEditData>(id, LevelFileName::kEdit) ? handler.ReadIntactLevel(id) : nullptr;
    if (!stage) {
        // A level saved before the present bounds may hold more than any of them reads.
        for (const std::string_view file : {LevelFileName::kStage, LevelFileName::kEdit})
            if (const std::optional<WhatIsOver> over = handler.TooLargeToRead(id, file)) {
                engine::Log::Warning("Level {} cannot be edited: {}", id, *over);
                PromptRotation::Hide();
                Alert::ShowWithKey("edit_level_too_large", AlertShowType::Return, {"what", over->InWords()});
                return;
            }
        return Refuse("level_damaged");
    }

    DropTrick();
    _measuringMusic.Stop();
    _savedImageUses.reset();
    StopTellingWhatIsOver();
    _bornPointAsRead = stage->BornPoint;
    _lastColumnAsRead = stage->MaxRightColumn;
    CurrentLevelType = LevelType::Local;
    _currentLevelHandler = &handler;
    // Listeners ask for the level's mode, and must not be told that of the level before.
    handler.LoadLevelData(id, std::move(stage));
    LevelEditEvent();
    handler.LoadLevelObject(id);
    SetEditPoint(handler.GetLevelEditData()->EditBornPoint);
    MakeBehindTheLoadingScreen();
    RequireModule<StageModule>().StageInitedEvent += {this, &LevelManager::EditLevelLoadedComplete};
}

Task LevelManager::TellWhatIsOver() {
    // Reading each record allocates as fast as the loading frames do, from the heap that every thread
    // shares, and would slow them: it waits until the level is shown.
    co_await engine::Until([] { return !PromptRotation::IsShow(); });
    const LocalLevelHandler& handler = *GetLocalLevelHandler();
    const std::string id = GetCurrentLevelId();
    // The start as the editor has placed it, where it was last edited, which is saved with the level: a
    // start stored off the stage is no longer there.
    const std::shared_ptr<const HeldRecordsCheck> check = _whatIsOver = HeldRecordsCheck::Start(
        handler.GetLevelStageData(), _lastColumnAsRead, handler.GetLevelStageData()->BornPoint,
        *handler.GetLevelDataFromFileName<LevelPlayerData>(id, LevelFileName::kPlayer));
    co_await engine::Until([check] { return check->IsDone(); });
    _whatIsOver = nullptr;
    if (!check->Verdict().isEnded) {
        engine::Log::Warning("Level {} could not be checked against the editor's bounds", id);
    } else if (const std::optional<LevelRefusal>& refusal = check->Verdict().refusal) {
        engine::Log::Warning("Level {} holds more than the editor allows: {}", GetCurrentLevelId(),
                             refusal->detail);
        Alert::ShowWithKey(AlertOf(*refusal), AlertShowType::Return, {"what", refusal->InWords()});
    }
}

void LevelManager::EditLevelLoadedComplete() {
    RequireModule<StageModule>().StageInitedEvent -= {this, &LevelManager::EditLevelLoadedComplete};
    _savedImageUses = CustomImageUses();
    engine::Guarded("Opening the level", LevelEditInitedEvent);
    // A whole piece of music takes longer than a frame to measure, and a large level to write.
    _measuringMusic = _gameApplication->GetTaskExecutor()->StartTask(
        StoreAudioWaveForm(AudioManager::GetInstance()->MeasureAudioData()));
    ShowLevelOnceDrawn({});
    _tellingWhatIsOver = _gameApplication->GetTaskExecutor()->StartTask(TellWhatIsOver());
}

void LevelManager::StopTellingWhatIsOver(List<ObjectSaveData> replaced) {
    _tellingWhatIsOver.Stop();
    if (const std::shared_ptr<HeldRecordsCheck> check = std::exchange(_whatIsOver, nullptr)) {
        engine::Log::Info("The check of what the open level holds beyond the bounds is told to stop");
        check->Stop(std::move(replaced));
    }
}

Task LevelManager::StoreAudioWaveForm(std::future<std::optional<List<float>>> measure) {
    while (measure.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await engine::NextFrame();
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    // A level opened again is mostly stored as it is now.
    if (TakeAudioWaveForm(measure.get()) || handler.GetLevelStageData()->BornPoint != _bornPointAsRead)
        handler.SaveLevelStageData(GetCurrentLevelId(), handler.GetLevelStageData());
}

bool LevelManager::TakeAudioWaveForm(std::optional<List<float>> measured) const {
    LevelStageData& stage = *GetLocalLevelHandler()->GetLevelStageData();
    if (measured == stage.AudioWaveForm) return false;
    stage.AudioWaveForm = std::move(measured);
    return true;
}

void LevelManager::SaveAudioWaveData() {
    _measuringMusic.Stop();
    TakeAudioWaveForm(AudioManager::GetInstance()->GetAudioData());
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    handler.SaveLevelStageData(GetCurrentLevelId(), handler.GetLevelStageData());
}

void LevelManager::QuitEditLevel() {
    StopShowingLevel();
    _measuringMusic.Stop();
    StopTellingWhatIsOver();
    RequireModule<StageModule>().StageInitedEvent -= {this, &LevelManager::EditLevelLoadedComplete};
    // What was placed and not saved goes with the edit, and so do the uses of its pictures.
    if (const auto saved = std::exchange(_savedImageUses, std::nullopt);
        saved && CurrentLevelType == LevelType::Local && !GetCurrentLevelId().empty())
        UserCustomImageManagerData::Read()->SetLevelResources(GetCurrentLevelId(), *saved);
    LiftPause();
    engine::Guarded("Closing the level", LevelEditQuitEvent);
    CloseLevel();
}

void LevelManager::PlayEditLevel(bool startOrStop) {
    if (!startOrStop) LiftPause();
    // Nothing covers the change between the editor and its run, and the run may show what the editor does
    // not, or the editor what it let go of during a long run.
    AwaitLevelDrawn(false, {});
    LevelEditPlayEvent(startOrStop);
    if (!startOrStop) return;
    DropTrick();
    CurrentTrick = Make<LevelEditPlayTrick>();
    CurrentTrick->Start();
}

bool LevelManager::SaveLevel() {
    LevelBeforeSaveEvent();
    EditAction::ClearSelect();
    UpdateLevelInfo();
    CreateLevelData();
    if (!HandleLevelResource() || !GetLocalLevelHandler()->Save()) {
        Refuse("level_save_failed");
        return false;
    }
    EditAction::SaveLevel();
    _savedImageUses = CustomImageUses();
    UserCustomImageManagerData::Read()->SetLevelResources(GetCurrentLevelId(), *_savedImageUses);
    LevelCanBeUpload(false);
    LevelSaveEvent();
    return true;
}

void LevelManager::UpdateLevelInfo() const {
    LevelInfo& info = *GetLocalLevelHandler()->GetLevelInfo();
    const RewardModule& rewards = RequireModule<RewardModule>();
    info.SpecialRewardCount = rewards.GetTotalSpecialRewardCount();
    info.RewardCount = rewards.GetTotalRewardCount();
    info.ReviveCheckPointCount = RequireModule<ReviveModule>().GetLocalReviveCheckPointCount();
    info.Version = GameVersion::LocalVersion().ToString();
}

void LevelManager::CreateLevelData() {
    LevelStageData& stage = *GetLocalLevelHandler()->GetLevelStageData();
    List<ObjectSaveData> objects;
    for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
        objects.push_back({object->GetSrcId(), object->GetDataString()});
    // What is over is told of the level as it was stored, which this replaces.
    StopTellingWhatIsOver(std::exchange(stage.ObjectDataList, std::move(objects)));
    const auto taps = _gameApplication->AppStage()->GetGizmos<StageAudioProcessorGizmos>();
    stage.AudioProcesserList = taps->GetProcessList();
    stage.AudioTapOffset = taps->GetTapOffset();
}

bool LevelManager::HandleLevelResource() const {
    const LevelSourceHandler level;
    List<engine::Path> used;
    for (const auto& block : ObjectManager::GetInstance()->GetCustomSkinObjects().Values()) {
        const std::string name = "custom/" + block->GetSkinFullName() + FileExtension::IMAGE;
        const engine::Path file = level.GetImagePath(name);
        if (file.empty() || used.Contains(file)) continue;
        used.push_back(file);
        // Where the account no longer has the picture, the level keeps its own copy.
        const std::optional<Bytes> picture = LocalStorageManager::GetInstance()->GetUserImage(name);
        if (picture && !engine::Files::TryReplace(file, *picture)) return false;
    }

    const engine::Path folder = level.GetImageDirectoryPath("custom");
    std::error_code ignored;
    if (used.empty()) std::filesystem::remove_all(folder, ignored);
    for (const engine::Path& name : engine::Files::Below(folder))
        if (!used.Contains(folder / name)) std::filesystem::remove(folder / name, ignored);
    return true;
}

Map<int, int> LevelManager::CustomImageUses() const {
    const List<Ptr<UserCustomImageDataItem>> images = UserCustomImageData::Read()->GetDatas();
    Map<int, int> uses;
    for (const auto& block : ObjectManager::GetInstance()->GetCustomSkinObjects().Values()) {
        // Equal pictures share one file, so each item of that file counts the object.
        const std::string name = block->GetSkinFullName();
        for (const auto& image : images)
            if (!name.empty() && image->path == name) ++uses.GetOrAdd(image->id);
    }
    return uses;
}

void LevelManager::HoldCustomImages() const {
    if (_currentLevelHandler && CurrentLevelType == LevelType::Local && !GetCurrentLevelId().empty())
        UserCustomImageManagerData::Read()->HoldLevelResources(GetCurrentLevelId(), CustomImageUses());
}

void LevelManager::LevelCanBeUpload(bool canBe) {
    LocalLevelHandler& handler = *GetLocalLevelHandler();
    const Ptr<LevelEditData> edit =
        handler.GetLevelEditData() ? handler.GetLevelEditData() : Make<LevelEditData>();
    edit->CanBeUpload = canBe;
    if (!canBe) {
        handler.GetLevelInfo()->RemoteId = "";
        handler.SaveLevelInfo(handler.GetLevelInfo());
    }
    handler.SaveLevelEditData(GetCurrentLevelId(), edit);
    if (canBe) LevelCanBeUploadedEvent(GetCurrentLevelId());
}

void LevelManager::ChangeBackground(int id, Ptr<BackgroundInfo> info) {
    const LevelStageData& stage = *GetCurrentLevelStageData();
    if (info ? info->Equals(stage.BackgroundInfo) : id == stage.BackgroundSrcId) return;
    SetAndSaveBackground(id, info);
    EditAction::ChangeBackground(id);
}

void LevelManager::SetAndSaveBackground(int id, const Ptr<BackgroundInfo>& info) {
    LevelStageData& stage = *GetCurrentLevelStageData();
    stage.BackgroundSrcId = id;
    stage.BackgroundInfo = info;
    for (const std::string& name : info ? info->ImageName : List<std::string>())
        if (const std::optional<Bytes> picture =
                LocalStorageManager::GetInstance()->GetUserImage("background/" + name))
            LevelSourceHandler().SaveImage(*picture, "background/" + name);
    SetBackground(id, info);
}

void LevelManager::SaveMusic(Ptr<AudioSavedInfo> record) {
    if (!record) return;
    GetCurrentLevelInfo()->AudioSavedInfoData = std::move(record);
    SaveInfo(GetCurrentLevelInfo());
    SaveAudioWaveData();
    LevelAudioSavedEvent();
}

void LevelManager::SetMusicTime(float start, float end, Ptr<AudioSavedInfo> record) {
    AudioSavedInfo& music = *GetCurrentLevelInfo()->AudioSavedInfoData;
    music.StartTime = start;
    music.EndTime = end;
    record ? SaveMusic(std::move(record)) : SaveInfo(GetCurrentLevelInfo());
}

void LevelManager::SetColumnCount(int column, bool forceSet) {
    if (!forceSet && column <= GetCurrentLevelStageData()->MaxRightColumn) return;
    CaculateRightMaxEdge();
    UpdateRightMaxColumn();
}

void LevelManager::CaculateRightMaxEdge() const {
    Vec2 corner{};
    for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
        if (const Vec2 candidate = object->GetViewRect().Max(); candidate.x > corner.x) corner = candidate;

    int& column = GetCurrentLevelStageData()->MaxRightColumn;
    column = kEmptyLength;
    if (corner.x == 0) return;
    column = engine::ToInt(_gameApplication->AppStage()->GetGridPositionAtPosition({corner, 0}).x);
    GetCurrentLevelInfo()->Length = column;
}

void LevelManager::UpdateRightMaxColumn() const {
    _gameApplication->AppStage()->SetColumnCount(GetCurrentLevelStageData()->MaxRightColumn +
                                                 _stageConfigData->ExtendCount);
}

} // namespace Script
