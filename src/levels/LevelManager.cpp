/*
 * Holds what playing and editing share: the table of level handlers, access to the open level's
 * records, the start marker, the background, and the closing of a level. `_currentLevelHandler`
 * points into that table without owning, and is null while no level is open. `OnMade` fills the
 * table and `OnGameInited` fetches the configuration and the marker, so the other methods rely on
 * both having run. A closed level's objects may outlast the call that closes it, which is why
 * opening the next one goes through `AfterDeletion`.
 */
#include "levels/LevelManager.h"

#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/timers/TimerDelay.h"
#include "levels/files/RemoteLevelHandler.h"
#include "levels/play/LevelPlayTrickBase.h"
#include "levels/play/LevelTime.h"
#include "levels/stage/Background.h"
#include "objects/logic/player/Player.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/LevelConfigData.h"
#include "shell/config/tables/StageConfigData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"

namespace Script {

namespace {

constexpr float kStartDelay = 1.5f;
constexpr int kDeletedPerFrame = 40;

// Takes the work by value: the coroutine may be suspended long after its caller has returned, and
// a reference would dangle.
Task WhenNothingIsBeingDeleted(Action<> work) {
    co_await engine::Until([] { return !ObjectManager::GetInstance()->IsAsyncDeleting(); });
    work();
}

} // namespace

LevelManager* LevelManager::GetInstance() { return &engine::Singleton<LevelManager>(); }

void LevelManager::OnMade() {
    _levelLoaderDictionary = {{LevelType::Local, Make<LocalLevelHandler>()},
                              {LevelType::Remote, Make<RemoteLevelHandler>()},
                              {LevelType::Internal, Make<InternalLevelHandler>()}};
}

void LevelManager::OnGameInited() {
    const DataConfigManager& config = *DataConfigManager::GetInstance();
    _stageConfigData = config.GetConfigData<StageConfigData>("stage_data");
    _levelConfigData = config.GetConfigData<LevelConfigData>("level_data");
    _startDelay = Make<TimerDelay>(kStartDelay, [this] { OnLevelStart(); }, false);
    LevelTime::Init();

    const Ptr<Player> player = ObjectManager::GetInstance()->GetPlayer();
    player->Stop();
    player->MoveOutOfView();
    _editStartPoint = ObjectManager::GetInstance()->GetEditStartPoint();
    _editStartPoint->SetVisible(false);
    // Carries a move of the marker back into the open level's records.
    _editStartPoint->LocatedEvent += [this] { UpdateBornObjectPosition(); };
}

Ptr<LevelInfo> LevelManager::GetCurrentLevelInfo() const {
    return _currentLevelHandler ? Open().GetLevelInfo() : nullptr;
}

Ptr<LevelStageData> LevelManager::GetCurrentLevelStageData() const {
    return _currentLevelHandler ? Open().GetLevelStageData() : nullptr;
}

Ptr<LevelPlayerData> LevelManager::GetCurrentLevelPlayerData() const {
    return _currentLevelHandler ? Open().GetLevelPlayerData() : nullptr;
}

LevelMode LevelManager::GetLevelMode() const {
    const Ptr<LevelInfo> info = GetCurrentLevelInfo();
    return info ? info->Mode : LevelMode::None;
}

// Looks a level up by its id, whether it is open or not. Its info must be readable, as the result
// is dereferenced at once.
LevelMode LevelManager::GetLevelMode(LevelType type, const std::string& id) const {
    return engine::Required(GetLevelHandlerByType(type)).GetLevelInfo(id)->Mode;
}

// Every state but `GamePlay` counts as editing. While playing, a level must be open; while
// editing, the origin is returned if there is none.
Vec2 LevelManager::GetBornPoint() const {
    return _gameManager->GetCurrentState() == GameStateDefine::GamePlay ? GetPlayBornPoint()
                                                                        : GetEditBornPoint();
}

Vec2 LevelManager::GetEditBornPoint() const {
    const LocalLevelHandler* local = GetLocalLevelHandler();
    return _currentLevelHandler == local && local->GetLevelEditData()
               ? local->GetLevelEditData()->EditBornPoint
               : Vec2();
}

// With a start at x = 3 and an offset of 4, the line is at x = 7.
float LevelManager::GetCameraMoveLine() const {
    return GetBornPoint().x + _stageConfigData->TriggerCameraMoveOffset;
}

void LevelManager::SetEditPoint(Vec2 point) {
    _editStartPoint->SetVisible(true);
    _editStartPoint->MoveTo(point);
}

void LevelManager::UpdateBornObjectPosition() {
    const LocalLevelHandler* local = GetLocalLevelHandler();
    if (_currentLevelHandler != local) return;
    // The marker's position is its centre, while the records hold its lower left corner: a centre
    // of (2.5, 1.5) with a half size of (0.5, 0.5) gives (2, 1).
    const Vec2 corner(_editStartPoint->GetPosition() - _editStartPoint->GetHalfSize());
    if (local->GetLevelEditData()) local->GetLevelEditData()->EditBornPoint = corner;
    // The stage has its own copy, which `GetPlayBornPoint` reads, so both must change together.
    // `StoreAudioWaveForm` also compares it with the start as read to decide whether to write the
    // stage.
    if (local->GetLevelStageData()) local->GetLevelStageData()->BornPoint = corner;
}

void LevelManager::SetBackground(int id, Ptr<BackgroundInfo> info) {
    const auto container = _gameApplication->AppStage()->GetContainer<ForeBackgroundContainer>();
    // Removing the listener first keeps it single when a second background is asked for before the
    // first is built. It is added before the build starts, so that an event raised during the
    // build is not missed.
    container->BackgroundBuildEvent -= {this, &LevelManager::OnBackgroundContentCreated};
    container->BackgroundBuildEvent += {this, &LevelManager::OnBackgroundContentCreated};
    container->BuildBackground(id, std::move(info));
}

void LevelManager::OnBackgroundContentCreated() {
    const auto container = _gameApplication->AppStage()->GetContainer<ForeBackgroundContainer>();
    // Serves one build; `SetBackground` subscribes again for the next.
    container->BackgroundBuildEvent -= {this, &LevelManager::OnBackgroundContentCreated};
    BackgroundColorTo(container->GetBackground()->GetBackgroundInitColor());
    BackgroundChangedEvent();
}

void LevelManager::BackgroundColorTo(Color color) {
    // Stored before the event, so that a listener that reads the field finds the new colour.
    BackgroundColor = color;
    BackgroundColorToEvent(color);
}

void LevelManager::AfterDeletion(Action<> work) {
    _gameApplication->GetTaskExecutor()->StartTask(WhenNothingIsBeingDeleted(std::move(work)));
}

void LevelManager::Refuse(const std::string& term) {
    PromptRotation::Hide();
    Alert::ShowWithKey(term);
}

void LevelManager::DropTrick() {
    // The field is emptied before `Destroy`, so code that this calls finds no current trick, while
    // the local pointer keeps the trick alive until it is done.
    if (const Ptr<LevelPlayTrickBase> trick = std::exchange(CurrentTrick, nullptr)) trick->Destroy();
}

// From the exchange on, `GetCurrentLevelId` throws and the record getters return null. Listeners
// that still need the level must therefore be told beforehand, as `QuitEditLevel` does with its
// quit event. The stage is cleared even if no level was open.
void LevelManager::CloseLevel() {
    DropTrick();
    if (LevelHandlerBase* handler = std::exchange(_currentLevelHandler, nullptr)) {
        handler->StopLoading();
        handler->LevelLoadedEvent -= {this, &LevelManager::OnLevelLoaded};
    }
    ClearStage();
}

void LevelManager::ClearStage() {
    _editStartPoint->SetVisible(false);
    AudioManager::GetInstance()->ClearBlockEffect();
    // Objects may remain when this returns, so whatever builds on the stage next has to wait for
    // `IsAsyncDeleting` to turn false.
    ObjectManager::GetInstance()->DestroyEditObjectAsync(kDeletedPerFrame);
}

} // namespace Script
